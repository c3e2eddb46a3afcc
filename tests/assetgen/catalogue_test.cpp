// The generated archive as the game opens it: every entry readable, the
// catalogues built from "textures.yaml" and "branding.yaml" hold every
// picture the game loads at a size that covers every rectangle taken from
// it, the window icon is pickable, and the default files parse.

#include "engine/render/texture.h"
#include "engine/render/texture_catalogue.h"
#include "game/layout/game_texts.h"
#include "game/layout/picture_names.h"
#include "generated_data.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <yaml-cpp/yaml.h>

namespace plorix::testing {
namespace {

namespace pictures = layout::pictures;
namespace texts = layout::texts;
using VoZerada::ZuDescriptionStatus;
using VoZerada::ZuTextureCatalogue;

// The cast to unsigned char is needed because std::isupper is undefined for negative values other
// than EOF. Digits, dots and slashes pass.
bool isLowerCase(std::string_view name) {
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
}

class GeneratedCatalogueTest : public GeneratedDataTest {};

TEST_F(GeneratedCatalogueTest, EveryIndexedEntryIsReadable) {
    // With an empty index both loops below would pass without checking anything, so the test stops
    // here.
    ASSERT_FALSE(data().files().empty());
    for (const std::string& name : data().files()) {
        SDL_RWops* rw = data().assets().openRW(name);
        ASSERT_NE(rw, nullptr) << name;
        // SDL_RWsize() gives a negative value when the size is unknown, so this rejects such
        // entries as well as empty ones.
        EXPECT_GT(SDL_RWsize(rw), 0) << name;
        SDL_RWclose(rw);
    }
    // Pictures live only in the two texture folders, named in lower case.
    for (const std::string& name : data().files()) {
        if (name.ends_with(".png")) {
            EXPECT_TRUE(name.starts_with("textures/") || name.starts_with("branding/")) << name;
            EXPECT_TRUE(isLowerCase(name)) << name;
        }
    }
}

TEST_F(GeneratedCatalogueTest, HoldsEveryPictureTheGameLoadsLargeEnough) {
    // No renderer is passed: the test only reads the status and the sizes that find() reports, and
    // loads no picture.
    const ZuTextureCatalogue catalogue(&data().assets(), nullptr, "textures.yaml", "");
    ASSERT_EQ(catalogue.descriptionStatus(), ZuDescriptionStatus::Read);
    // A floor on the list's length, since a list that lost its entries would leave the loop below
    // with little or nothing to check.
    ASSERT_GE(pictures::kAllPictures.size(), 100u);
    std::set<std::string_view> seen;
    for (const pictures::Picture& picture : pictures::kAllPictures) {
        const std::string name(picture.name);
        // insert() gives second == false for a name already in the set, so a duplicate is reported
        // at its second mention and the loop goes on.
        EXPECT_TRUE(seen.insert(picture.name).second) << name << " is listed twice";
        EXPECT_TRUE(isLowerCase(name)) << name;
        const VoZerada::ZuTexture* texture = catalogue.find(name);
        // An ASSERT, because the next lines dereference the pointer; the first missing picture
        // ends the test.
        ASSERT_NE(texture, nullptr) << name << " is not in the catalogue";
        EXPECT_GE(texture->width(), picture.minSize.width) << name;
        EXPECT_GE(texture->height(), picture.minSize.height) << name;
    }
    // Each help picture a control names is among them.
    for (const auto& control : layout::options::kAllControls) {
        EXPECT_NE(catalogue.find(control.helpPicture), nullptr) << control.helpPicture;
    }
    // The loop above looks up only names held by controls. This name is a constant of its own and
    // needs its own lookup.
    EXPECT_NE(catalogue.find(layout::options::kFirstHelpPicture), nullptr);
}

// Every picture with text is there in both languages, at one size, and the
// German one says something else: its texts differ, its art is the same.
TEST_F(GeneratedCatalogueTest, EveryPictureWithTextIsThereInBothLanguages) {
    const ZuTextureCatalogue catalogue(&data().assets(), nullptr, "textures.yaml", "");
    ASSERT_EQ(catalogue.descriptionStatus(), ZuDescriptionStatus::Read);
    for (const layout::LocalisedPicture& names : pictures::kLocalisedPictures) {
        const std::string english(names.english);
        const std::string german(names.german);
        ASSERT_NE(catalogue.find(english), nullptr) << english;
        ASSERT_NE(catalogue.find(german), nullptr) << german;
        const Picture& a = data().picture(english);
        const Picture& b = data().picture(german);
        // Both pictures must be valid and equal in size before the pixels are compared: the loop
        // below runs over the length of a.rgba and would read past the end of a smaller b.rgba.
        ASSERT_TRUE(a.valid() && b.valid()) << english;
        ASSERT_EQ(a.width, b.width) << german;
        ASSERT_EQ(a.height, b.height) << german;
        std::size_t differing = 0;
        // Four bytes make one pixel, so i steps from pixel to pixel, and a pixel counts once
        // however many of its channels differ.
        for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
            differing += std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0 ? 1 : 0;
        }
        const std::size_t all = a.rgba.size() / 4;
        // For a picture of 100 x 40, all is 4000, so between 1 and 1999 pixels may differ. None
        // means the German name holds a copy of the English picture; 2000 or more means the art
        // itself has changed.
        EXPECT_GT(differing, 0u) << german << " is the English picture";
        EXPECT_LT(differing, all / 2) << german << " differs from " << english
                                      << " beyond its texts";
    }
}

TEST_F(GeneratedCatalogueTest, IconIsPickableAndBrandingHasTheSplash) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("assetgen test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // The software renderer draws without a graphics card, and the window behind it stays hidden.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // Both catalogues end with this block, so neither outlives the renderer it was given,
        // which is destroyed below.
        ZuTextureCatalogue catalogue(&data().assets(), renderer, "textures.yaml", "");
        const std::string icon(pictures::kWindowIcon);
        catalogue.load(icon);
        const VoZerada::ZuTexture* texture = catalogue.find(icon);
        ASSERT_NE(texture, nullptr);
        // SDL takes a window icon from a surface, not from a texture, so the icon's pixels have to
        // stay in memory after loading.
        EXPECT_TRUE(texture->keepsSurface());
        ASSERT_NE(texture->getSurface(), nullptr) << "the icon's pixels are not kept";
        EXPECT_EQ(texture->width(), pictures::kWindowIconSize.width);
        EXPECT_EQ(texture->height(), pictures::kWindowIconSize.height);

        ZuTextureCatalogue branding(&data().assets(), renderer, "branding.yaml", "");
        ASSERT_EQ(branding.descriptionStatus(), ZuDescriptionStatus::Read);
        // With exactly one entry, index 0 below can only be the splash.
        ASSERT_EQ(branding.textureCount(), 1u);
        branding.loadAll();
        const VoZerada::ZuTexture* splash = branding.textureAt(0);
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isDrawable());
        EXPECT_EQ(splash->width(), 800);
        EXPECT_EQ(splash->height(), 600);
    }
    // Taken down in the reverse order of creation. SDL counts the users of a subsystem, so the
    // quit pairs with the init at the top of the test.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(GeneratedCatalogueTest, FirstStartSettingsParse) {
    const YAML::Node settings = YAML::Load(data().text("P4.ini.yaml"));
    ASSERT_TRUE(settings.IsMap());
    // A missing key, or a value that is no integer, reads as -1. None of the numbers expected
    // below is -1, so a lost setting shows as a failed comparison and not as an exception.
    const auto value = [&](const char* key) { return settings[key].as<int>(-1); };
    EXPECT_EQ(value("FullScreen"), 0);
    EXPECT_EQ(value("PlaySound"), 1);
    EXPECT_EQ(value("PlayMusic"), 1);
    EXPECT_EQ(value("MusicVolume"), 80);
    EXPECT_EQ(value("CONTROLS"), 2);
    EXPECT_EQ(settings["MusicFile"].as<std::string>(""), "musik/track1.mp3");
    // The tile-set preview column belongs to the tile set.
    EXPECT_EQ(value("STB"), value("STEINB") / 66 * 74);
    const int highscores[5] = {value("H1"), value("H2"), value("H3"), value("H4"), value("H5")};
    // Walks the scores from H5 back to H1, so they must fall or stay level from first to last
    // place: 500, 400, 400, 200, 100 would pass, 400, 500 at the top would not.
    EXPECT_TRUE(std::is_sorted(std::rbegin(highscores), std::rend(highscores)));
    for (const auto& entry : settings) {
        EXPECT_TRUE(entry.second.IsScalar()) << entry.first.as<std::string>();
    }
}

TEST_F(GeneratedCatalogueTest, DefaultHighscoreTablesHoldNamesAndModeLabels) {
    const std::vector<std::uint8_t> names = data().entry("hs.dat");
    const std::vector<std::uint8_t> labels = data().entry("hs1.dat");
    ASSERT_EQ(names.size(), 150u);
    ASSERT_EQ(labels.size(), 150u);
    for (std::size_t i = 135; i < 150; ++i) {
        EXPECT_EQ(names[i], 0) << i;
        EXPECT_EQ(labels[i], 0) << i;
    }
    for (std::size_t place = 0; place < 5; ++place) {
        // Names lie back to back: place 2 starts at byte 2 * kNameBytes. The cast gives the signed
        // offset that iterator arithmetic expects.
        const auto begin = names.begin() + static_cast<std::ptrdiff_t>(place * texts::kNameBytes);
        const std::vector<std::uint8_t> name(begin, begin + texts::kNameBytes);
        // The loop below also accepts kCodeEntryBlank, so a name made only of blanks is caught
        // here, by its first byte.
        EXPECT_LT(name[0], 26) << "place " << place << " has no name";
        for (const std::uint8_t code : name) {
            // int{code} makes a failure print the number; a uint8_t would be streamed as a
            // character.
            EXPECT_TRUE(code < 26 || code == texts::kCodeEntryBlank) << int{code};
        }
        // Mode 0's label is expected at each place, at the same offset as that place's name, so
        // the two tables run in parallel.
        const texts::NameCode label = texts::modeLabel(0);
        EXPECT_TRUE(
            std::equal(label.begin(), label.end(),
                       labels.begin() + static_cast<std::ptrdiff_t>(place * texts::kNameBytes)))
            << "place " << place << ": the first-start table is Classic's";
    }
}

TEST_F(GeneratedCatalogueTest, FontAndItsLicenceArePacked) {
    const std::vector<std::uint8_t> font = data().entry("fonts/Cabin-Medium.otf");
    ASSERT_GT(font.size(), 1000u);
    // "OTTO" is the tag that opens an OpenType font with CFF outlines, so another kind of file
    // under this name fails. The size check above makes reading four bytes valid.
    EXPECT_EQ(std::string(font.begin(), font.begin() + 4), "OTTO");
    const std::string licence = data().text("fonts/OFL.txt");
    // The licence requires its text to accompany the font, so both have to be in the archive.
    EXPECT_NE(licence.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(licence.find("Reserved Font Name Cabin"), std::string::npos);
}

} // namespace
} // namespace plorix::testing
