// The game's resources on a real catalogue, mixer and music player over an
// archive the test writes: texture slots and their release, the failure
// reports, the sound table, the music, and the start-up load with its
// failure rules.

#include "game/layout/picture_names.h"
#include "game/media/failure_report.h"
#include "game/media/game_resources.h"
#include "game/media/music.h"
#include "game/media/sound_table.h"
#include "game/world/game_play_services.h"
#include "test_media.h"
#include "tests/game/support/game_render_fixture.h"
#include "tests/support/damaged_png.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace plorix {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VoZerada::CPlayerMP3;
using VoZerada::ZuPackEntry;
using VoZerada::ZuSoundManager;
using WindowsLayer::testing::makePng;
using WindowsLayer::testing::Rgb;

/// Every picture the start-up load asks for.
const std::vector<std::string> kStartupPictures{"scrtxt_en.png",    "boni.png",
                                                "font2.png",        "tiles1_en.png",
                                                "hb10_en.png",      "anlei1_en_plorix.png",
                                                "steine0_e.png",    "steine1_e.png",
                                                "steine2_e.png",    "steine3_e.png",
                                                "steine4_e.png",    "steine5_e.png",
                                                "steine6_e.png",    "steine_e.png",
                                                "zusatz.png",       "set0.png",
                                                "set1.png",         "set2.png",
                                                "set3.png",         "ee1_en.png",
                                                "titel_2_en.png",   "hauptmenue_highlights.png",
                                                "back0_0_0.png",    "pause.png",
                                                "keysheet_en.png",  "languages.png",
                                                "keylabels_en.png", "hsmodes_en.png",
                                                "modegoals_en.png", "rubble.png",
                                                "endcard_en.png",   "questions_en.png",
                                                "playwords_en.png"};

/// The start-up pictures the title shows, decoded at start-up; the others
/// are decoded when first drawn.
const std::vector<std::string> kTitlePictures{
    "scrtxt_en.png", "font2.png", "tiles1_en.png",  "zusatz.png",
    "set0.png",      "set1.png",  "titel_2_en.png", "hauptmenue_highlights.png"};

/// Pictures other loads use.
const std::vector<std::string> kOtherPictures{
    "pause1.png",    "boni3.png",     "back2_1_2.png",      "back2_0_2.png",
    "back5_1_0.png", "back5_0_0.png", "tutorial_3_eng.png", "gameover.png"};

/// A small picture of its own colour for each name.
std::vector<ZuPackEntry> pictures(const std::vector<std::string>& names) {
    // Entries go under gfx/, the folder the catalogue is told to look in, so tests name the
    // pictures without it.
    std::vector<ZuPackEntry> entries;
    int n = 0;
    for (const std::string& name : names) {
        const Rgb colour{10 + 9 * n, 200, 100};
        entries.push_back({"gfx/" + name, makePng(4, 4, [colour](int, int) { return colour; })});
        ++n;
    }
    return entries;
}

/// A tone long enough to be still playing while a test looks.
const std::vector<std::uint8_t>& longSound() {
    // Encoded once at the first call and shared by all tests after that, since encoding a tone for
    // each entry would be repeated work.
    static const std::vector<std::uint8_t> bytes = VoZerada::testing::encodeOggTone(1500);
    return bytes;
}

/// The sound entries of the table entries in `indices`, at their archive
/// paths.
std::vector<ZuPackEntry> sounds(const std::vector<int>& indices) {
    // All entries carry the same tone, so a test can tell sounds apart only by the name the sound
    // manager reports, never by their content.
    std::vector<ZuPackEntry> entries;
    for (const int index : indices) {
        entries.push_back({soundEffectPath(index), longSound()});
    }
    return entries;
}

std::vector<int> allSoundIndices() {
    std::vector<int> all(kSoundEffectCount);
    for (int i = 0; i < kSoundEffectCount; ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    return all;
}

// The fold over the comma operator appends the lists from left to right, so the archive entries
// keep the order of the arguments. The lists are copied from, not moved.
template <typename... Lists> std::vector<ZuPackEntry> joined(Lists&&... lists) {
    std::vector<ZuPackEntry> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// Takes the list by value, so the shared constant lists stay whole. A name that is not in the list
// leaves the copy as it was.
std::vector<std::string> without(std::vector<std::string> names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    return names;
}

// Polls every 5 milliseconds and gives up after 5 seconds, so a condition that never comes true
// fails the test instead of hanging it. The steady clock keeps the limit free of changes to the
// system time.
bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Adds the sound manager, a game state and a set of resources to the render fixture. A test opens
// an archive, writes settings if it needs them, and then calls load(), which reads both.
class ResourcesTest : public testing::FrontendRenderTest {
protected:
    void SetUp() override {
        FrontendRenderTest::SetUp();
        ASSERT_FALSE(longSound().empty()) << "no Ogg Vorbis encoder";
        // The failure reports are one list for the whole program. Clearing it here and at release
        // lets a test compare the list exactly.
        clearReportedFailures();
        soundManager_ = ZuSoundManager::instance();
        ASSERT_NE(soundManager_, nullptr);
        // The sound manager is shared by all tests, so it has to be pointed at this test's assets
        // before any effect is registered.
        soundManager_->setAssetManager(&assets_);
        std::filesystem::create_directories(savePrefix_);
    }
    // Gives back the resources and the single texture that some tests load into `slot`; both hold
    // handles the fixture would not release by itself.
    void releaseGameObjects() override {
        releaseGameResources(resources);
        releaseTexture(slot);
        clearReportedFailures();
    }

    // Has to be called before load(), as the settings take effect through the store that load()
    // builds.
    void writeSettings(const std::string& yaml) const {
        plorix_test::writeFile(savePrefix_ + "P4.ini.yaml", yaml);
    }
    [[nodiscard]] ResourceServices services() {
        return {&assets_, soundManager_, spriteRenderer_.get()};
    }
    [[nodiscard]] SaveStore store() { return SaveStore(&assets_, savePrefix_); }
    [[nodiscard]] bool load() { return loadGameResources(state, resources, services(), store()); }
    /// Draws `picture` once with the game's sprite, as a screen does.
    void draw(TextureSlots::Handle picture) {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_NE(resources.sprite, nullptr);
        // A picture whose decoding was put off is decoded by being drawn. The result of Draw is
        // dropped on purpose, since damaged pictures are drawn through this helper too.
        ASSERT_EQ(resources.sprite->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND), WindowsLayer::S_OK);
        (void)resources.sprite->Draw(picture, nullptr, nullptr, nullptr, 0.0F, nullptr, 0xFFFFFFFF);
        ASSERT_EQ(resources.sprite->End(), WindowsLayer::S_OK);
    }

    ZuSoundManager* soundManager_ = nullptr;
    GameState state;
    GameResources resources;
    // A lone handle for the loadTexture tests, kept outside `resources` and therefore released
    // separately.
    TextureSlots::Handle slot = nullptr;
};

// --- Texture slots ---------------------------------------------------------------

TEST_F(ResourcesTest, LoadTextureReleasesTheSlotBeforeLoadingAgain) {
    openArchive(pictures({"font2.png", "zusatz.png"}));
    ASSERT_TRUE(loadTexture("font2.png", kMagentaColourKey, slot));
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(isLoaded("font2.png"));

    // Loading into an occupied slot has to give up the old texture, or each change of picture
    // would leak one.
    ASSERT_TRUE(loadTexture("zusatz.png", kMagentaColourKey, slot));
    EXPECT_FALSE(isLoaded("font2.png")) << "the old texture was released";
    EXPECT_TRUE(isLoaded("zusatz.png"));

    // The release comes before the search for the new picture, so a missing file costs the slot
    // its old picture as well: the slot ends up null, not unchanged.
    EXPECT_FALSE(loadTexture("missing.png", kMagentaColourKey, slot));
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(isLoaded("zusatz.png")) << "a failed load still released the slot";
}

TEST_F(ResourcesTest, NamesAreCompletedWithTheSaveFolderAndFoundWhateverTheirCase) {
    openArchive(pictures({"font2.png"}));
    // The prefix is put in front with the name's case kept; the difference in case is bridged only
    // when the picture is looked up.
    EXPECT_EQ(WindowsLayer::MakeFullPath("Font2.PNG"), savePrefix_ + "Font2.PNG");
    EXPECT_TRUE(loadTexture("Font2.PNG", kMagentaColourKey, slot));
    EXPECT_TRUE(isLoaded("font2.png"));
    // A name that already holds the prefix gets it twice, and only one is
    // taken off again.
    EXPECT_FALSE(loadTexture(savePrefix_ + "font2.png", kMagentaColourKey, slot));
}

// The archive holds one pause, one bonus and one tutorial picture, so each loader is seen both
// finding and missing its file.
TEST_F(ResourcesTest, LaterLoadsReportTheirFailureTexts) {
    openArchive(pictures(kOtherPictures));
    EXPECT_FALSE(loadPausePicture(resources, 0)) << "pause.png is not in this archive";
    EXPECT_TRUE(loadPausePicture(resources, 3));
    EXPECT_TRUE(loadBonusPicture(resources, 3));
    EXPECT_FALSE(loadBonusPicture(resources, 5));
    // Picture 3 was in this slot a moment ago; the failed load of picture 5 must not leave it
    // there.
    EXPECT_EQ(resources.textures.bonusPicture, nullptr);
    EXPECT_TRUE(loadTutorialPicture(resources, 3));
    EXPECT_FALSE(loadTutorialPicture(resources, 1));
    EXPECT_FALSE(loadTitlePicture(resources)) << "no report: the caller decides";
    // ElementsAre checks the order and that there is nothing more: one text for each failed loader
    // in the order of the calls, and none for the title.
    EXPECT_THAT(reportedFailures(),
                ElementsAre("Alpha laden fehlgeschlagen", "Boni laden fehlgeschlagen",
                            "Tutorial laden fehlgeschlagen"));
}

TEST_F(ResourcesTest, BackgroundsFollowThemeAndStage) {
    openArchive(pictures(kOtherPictures));
    // Stage 7 uses the pictures whose names end in 2. The numbers checked here fit 3 * theme +
    // that last digit: 3 * 2 + 2 = 8 for this call and 3 * 5 + 0 = 15 for theme 5.
    EXPECT_TRUE(loadBackground(resources, 2, 7));
    EXPECT_TRUE(isLoaded("back2_1_2.png"));
    EXPECT_TRUE(isLoaded("back2_0_2.png"));
    EXPECT_EQ(resources.backgroundNumber, 8);
    EXPECT_EQ(resources.backgroundTheme, 2);

    EXPECT_TRUE(loadBackground(resources, 5, 0)) << "theme 5 exists although no option offers it";
    EXPECT_TRUE(isLoaded("back5_1_0.png"));
    // Loading another theme has to release the pictures of the one before.
    EXPECT_FALSE(isLoaded("back2_1_2.png"));
    EXPECT_EQ(resources.backgroundNumber, 15);
    EXPECT_THAT(reportedFailures(), IsEmpty());

    // The archive has theme 2 only with the ending 2, so stage 1 finds neither picture. Both slots
    // were filled by theme 5 and must be empty now.
    EXPECT_FALSE(loadBackground(resources, 2, 1));
    EXPECT_EQ(resources.textures.screenPicture, nullptr);
    EXPECT_EQ(resources.textures.wellPicture, nullptr);
    EXPECT_FALSE(loadBackground(resources, 40, 0));
    // Two failed calls with two texts each: the well picture is still tried, and reported, after
    // the screen picture has failed.
    EXPECT_THAT(reportedFailures(),
                ElementsAre("Background laden fehlgeschlagen", "Becher laden fehlgeschlagen",
                            "Background laden fehlgeschlagen", "Becher laden fehlgeschlagen"));
}

TEST_F(ResourcesTest, PlayServicesLoadIntoTheirSlots) {
    openArchive(pictures(kOtherPictures));
    GamePlayServices play(state, resources);
    // The slot is chosen by the argument and not by the file name, which is why the game-over
    // picture may go into the pause slot.
    EXPECT_TRUE(play.loadTexture("gameover.png", kMagentaColourKey, PictureSlot::pausePicture));
    EXPECT_NE(resources.textures.pausePicture, nullptr);
    EXPECT_TRUE(play.loadTexture("pause1.png", kMagentaColourKey, PictureSlot::wellPicture));
    EXPECT_NE(resources.textures.wellPicture, nullptr);
    EXPECT_TRUE(play.loadBackground(2, 2));

    int animations = 0;
    // Only the first callback is given. framesTick has to cope with the empty second one, and the
    // count of 1 shows that it does not run the first instead.
    play.setClockTicks([&animations](GameState&) { ++animations; }, {});
    play.animationTick(state);
    play.framesTick(state);
    EXPECT_EQ(animations, 1);
}

TEST(FailureReportTest, KeepsTheNewestReportsOnly) {
    clearReportedFailures();
    // Five reports too many push out the numbers 0 to 4, so the oldest one kept is "text 5" and
    // the newest ends in the limit plus 4.
    for (std::size_t i = 0; i < kMaxKeptFailureReports + 5; ++i) {
        reportFailure("text " + std::to_string(i));
    }
    const std::vector<std::string> kept = reportedFailures();
    ASSERT_EQ(kept.size(), kMaxKeptFailureReports);
    EXPECT_EQ(kept.front(), "text 5");
    EXPECT_EQ(kept.back(), "text " + std::to_string(kMaxKeptFailureReports + 4));
    clearReportedFailures();
    EXPECT_THAT(reportedFailures(), IsEmpty());
}

// --- Sound table ------------------------------------------------------------------

TEST(SoundTablePathTest, EntriesLoadFromTheSoundFolderInLowerCase) {
    EXPECT_EQ(soundEffectPath(0), "sounds/schalter1.ogg");
    EXPECT_EQ(soundEffectPath(9), "sounds/dreh.ogg");
    EXPECT_EQ(soundEffectPath(12), "sounds/aufschl_gummi.ogg");
    EXPECT_EQ(soundEffectPath(23), "sounds/jackpot.ogg");
    // Index 24 is one past the last entry, 23, and must not read beyond the table.
    EXPECT_EQ(soundEffectPath(24), "");
    // The table keeps the file names in their mixed case; lower case comes in only when the
    // archive path is made. The sound manager is asked by the table's spelling.
    EXPECT_EQ(kSoundEffectFiles[soundIndex(SoundEffect::Dreh)], "Dreh.ogg");
    EXPECT_EQ(kSoundEffectFiles[soundIndex(SoundEffect::AufschlGummi)], "Aufschl_Gummi.ogg");
    EXPECT_EQ(kSoundEffectFiles[soundIndex(SoundEffect::GameOver)], "gameover.ogg");
}

TEST_F(ResourcesTest, EachIndexPlaysTheSoundOfItsFileName) {
    openArchive(sounds(allSoundIndices()));
    state.playSound = 1;
    registerSoundEffects(resources.sounds, soundManager_);
    ASSERT_FALSE(firstMissingSoundEffect(resources.sounds).has_value());

    for (const int index : {0, 9, 12, 17, 23}) {
        // The tones last long enough to overlap. Without the stop, the sound of the previous round
        // could still be playing and be counted against this index.
        soundManager_->stopAll();
        playSoundEffect(state, resources.sounds, index);
        // Looks at every entry, not just the chosen one, so an index that starts a second sound is
        // caught as well.
        for (int other = 0; other < kSoundEffectCount; ++other) {
            EXPECT_EQ(soundManager_->isPlaying(
                          std::string(kSoundEffectFiles[static_cast<std::size_t>(other)])),
                      other == index)
                << "playing " << index << ", looking at " << other;
        }
    }
}

TEST_F(ResourcesTest, AnEffectIsNotStartedAgainWhileItPlaysAndNothingPlaysWhenOff) {
    openArchive(sounds(allSoundIndices()));
    registerSoundEffects(resources.sounds, soundManager_);
    state.playSound = 1;
    playSoundEffect(state, resources.sounds, 9);
    // The second call comes while the first tone still sounds, so the count has to stay at 1.
    playSoundEffect(state, resources.sounds, 9);
    EXPECT_EQ(soundManager_->playCount(), 1U);

    // Stopping everything brings the count back to 0 and also frees effect 9, so that the silence
    // checked below comes from the index range and the switch, not from the rule against starting
    // twice.
    soundManager_->stopAll();
    playSoundEffect(state, resources.sounds, -1);
    playSoundEffect(state, resources.sounds, 24);
    state.playSound = 0;
    playSoundEffect(state, resources.sounds, 9);
    EXPECT_EQ(soundManager_->playCount(), 0U);
}

TEST_F(ResourcesTest, RegistrationFollowsTheArchiveAndOnlyEntriesUpTo20AreRequired) {
    // Leaves out only entries 21 and 23, both above the last required one, 20.
    openArchive(joined(
        pictures(kStartupPictures),
        sounds({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22})));
    writeSettings("PlaySound: 1\nPlayMusic: 0\n");
    state.playSound = 1;
    ASSERT_TRUE(load());
    EXPECT_EQ(state.playSound, 1) << "entries 21 and 23 are not required";
    EXPECT_TRUE(resources.sounds.registered[20]);
    EXPECT_FALSE(resources.sounds.registered[21]);
    EXPECT_TRUE(resources.sounds.registered[22]);
    EXPECT_FALSE(resources.sounds.registered[23]);
    // The archive holds no track, so the music's report is expected; that it is the only one shows
    // that the missing entries 21 and 23 are passed over silently.
    EXPECT_THAT(reportedFailures(), ElementsAre("CPlayerMP3::hrLoad fehlgeschlagen! :("));

    // An entry that was not registered stays silent when played, even with effects switched on.
    playSoundEffect(state, resources.sounds, 21);
    EXPECT_EQ(soundManager_->playCount(), 0U);
    playSoundEffect(state, resources.sounds, 22);
    EXPECT_TRUE(soundManager_->isPlaying("sc.ogg"));
}

TEST_F(ResourcesTest, AMissingRequiredEffectSwitchesEffectsOffAndReportsItsIndex) {
    // Entry 7 is the first gap, and 10 to 22 are missing too.
    openArchive(joined(pictures(kStartupPictures), sounds({0, 1, 2, 3, 4, 5, 6, 8, 9, 23})));
    state.playSound = 1;
    ASSERT_TRUE(load());
    EXPECT_EQ(state.playSound, 0);
    // Registration goes on past the gap at 7, so 9 is there although effects end up switched off.
    EXPECT_TRUE(resources.sounds.registered[9]);
    EXPECT_FALSE(resources.sounds.registered[7]);
    // Only the lowest missing index is named, not each of them.
    EXPECT_THAT(reportedFailures(), ElementsAre("CPlayerMP3::hrLoad fehlgeschlagen! :(",
                                                "mainLoadWaveSound (#7) fehlgeschlagen!"));
}

// --- Music ---------------------------------------------------------------------------

TEST_F(ResourcesTest, MusicIsLoadedButOnlyStartedWhenSwitchedOn) {
    // The settings name no music file, so this track has to be the one loaded by default.
    openArchive(joined(
        pictures(kStartupPictures),
        std::vector<ZuPackEntry>{{"musik/track1.mp3", VoZerada::testing::encodeMp3Tone(2000)}}));
    writeSettings("PlayMusic: 0\nMusicVolume: 35\n");
    ASSERT_TRUE(load());
    ASSERT_TRUE(CPlayerMP3::exists());
    EXPECT_FALSE(CPlayerMP3::instance()->isPlaying());
    EXPECT_EQ(CPlayerMP3::instance()->volume(), 35) << "switched on later, it plays at its volume";
    // hrPlay can succeed only if a track was loaded, which a player that is merely silent would
    // not show.
    EXPECT_EQ(CPlayerMP3::instance()->hrPlay(), VoZerada::S_OK) << "the track is loaded";
    EXPECT_THAT(reportedFailures(),
                ::testing::Not(::testing::Contains("CPlayerMP3::hrLoad fehlgeschlagen! :(")));
}

TEST_F(ResourcesTest, MusicStartsAtItsVolumeAndTheLoopTrackFollowsTheFirstTrack) {
    // A short first track can run out during the test, while the longer second one is still
    // playing when the last checks look.
    openArchive(joined(
        pictures(kStartupPictures),
        std::vector<ZuPackEntry>{{"musik/first.mp3", VoZerada::testing::encodeMp3Tone(300)},
                                 {"musik/track0.mp3", VoZerada::testing::encodeMp3Tone(4000)}}));
    writeSettings("MusicFile: musik/first.mp3\nMusicVolume: 40\n");
    state.playMusic = 1;
    ASSERT_TRUE(load());
    CPlayerMP3* player = CPlayerMP3::instance();
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->volume(), 40);

    // Called before the first track has ended, this must not get in its way: the track is then
    // expected to run out within the five seconds of waitUntil.
    changeMusicAtTrackEnd(state);
    ASSERT_TRUE(waitUntil([player] { return player->hasStopped(); }));

    // The switched-off case comes first, while the player stands still. In the other order the
    // loop track would already be playing and the check would prove nothing.
    state.playMusic = 0;
    changeMusicAtTrackEnd(state);
    EXPECT_FALSE(player->isPlaying()) << "music switched off: no new track";

    state.playMusic = 1;
    changeMusicAtTrackEnd(state);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->hasStopped());
}

TEST_F(ResourcesTest, AMissingTrackIsReportedAndTheGameGoesOn) {
    // With no track and no sounds in the archive the start-up must still succeed; the player
    // exists but does not play.
    openArchive(pictures(kStartupPictures));
    EXPECT_TRUE(load());
    EXPECT_THAT(reportedFailures(), ::testing::Contains("CPlayerMP3::hrLoad fehlgeschlagen! :("));
    EXPECT_FALSE(CPlayerMP3::instance()->isPlaying());
}

// --- The start-up load ---------------------------------------------------------------

// A change of language gives every slot that holds a picture with text that
// picture in the other language at once, decoded when next drawn; a picture
// without text stays; a picture the archive lacks is reported and its slot
// left empty. Back in English every slot holds its English picture again.
TEST_F(ResourcesTest, ALanguageChangeGivesEverySlotWithTextItsPictureInThatLanguage) {
    // The archive gets each English picture and its German partner where there is one, except the
    // German question cards, so that exactly one change must fail.
    std::vector<std::string> names = kStartupPictures;
    for (const std::string& name : kStartupPictures) {
        if (layout::pictures::hasGermanName(name) && name != "questions_en.png") {
            names.emplace_back(layout::pictures::localised(name).german);
        }
    }
    openArchive(pictures(names));
    ASSERT_TRUE(load());
    // Start-up has already reported the missing track and sounds; those texts would spoil the
    // exact comparison below.
    clearReportedFailures();
    TextureSlots& t = resources.textures;

    setPictureLanguage(resources, Language::German);
    EXPECT_EQ(resources.language, Language::German);
    EXPECT_THAT(reportedFailures(), ElementsAre("questions.png laden fehlgeschlagen"));
    EXPECT_EQ(t.questionCards, nullptr);
    EXPECT_EQ(pictureInSlot(t.screenPicture), "titel_2.png");
    EXPECT_EQ(pictureInSlot(t.menuHighlights), "hauptmenue_highlights_deu.png");
    EXPECT_EQ(pictureInSlot(t.stonePicture[3]), "steine3.png");
    EXPECT_EQ(pictureInSlot(t.keysSheet), "keysheet.png");
    EXPECT_EQ(pictureInSlot(t.fontPicture), "font2.png") << "a picture without text stays";
    EXPECT_EQ(pictureInSlot(t.languageSwitch), "languages.png");
    // Goes through every slot, so a slot forgotten by the language change is found even if no line
    // above names it.
    for (TextureSlots::Handle* each : t.all()) {
        const std::string held = pictureInSlot(*each);
        EXPECT_FALSE(layout::pictures::hasGermanName(held)) << held << " is still English";
    }
    // The change only puts a new handle in the slot; the pixels are read by the draw that follows.
    EXPECT_FALSE(isLoaded("titel_2.png")) << "decoded when drawn";
    draw(t.screenPicture);
    EXPECT_TRUE(isLoaded("titel_2.png"));

    clearReportedFailures();
    setPictureLanguage(resources, Language::English);
    EXPECT_EQ(pictureInSlot(t.screenPicture), "titel_2_en.png");
    EXPECT_EQ(pictureInSlot(t.helpPicture), "hb10_en.png");
    // questions_en.png is in the archive, yet the slot stays null: the switch back replaces
    // pictures that are held and does not fill a slot that lost its own.
    EXPECT_EQ(t.questionCards, nullptr) << "an empty slot stays empty";
    EXPECT_THAT(reportedFailures(), IsEmpty());
}

TEST_F(ResourcesTest, StartupLoadFillsEverySlotTheSpriteTheParticlesAndTheStars) {
    openArchive(joined(pictures(kStartupPictures), sounds(allSoundIndices())));
    writeSettings("PlayMusic: 0\n");
    state.playSound = 1;
    ASSERT_TRUE(load());
    EXPECT_THAT(reportedFailures(), ElementsAre("CPlayerMP3::hrLoad fehlgeschlagen! :("));

    TextureSlots& t = resources.textures;
    const auto slots = t.all();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The tutorial picture is the one slot start-up leaves empty; loadTutorialPicture fills it
        // later.
        if (slots[i] != &t.tutorialPicture) {
            EXPECT_NE(*slots[i], nullptr) << "slot " << i;
        }
    }
    // Both slots show one picture but must not share a handle, since each slot is released on its
    // own.
    EXPECT_NE(t.screenText, t.screenText2) << "two handles of one picture";
    // Has to run before anything is drawn, because a draw decodes the picture and would hide the
    // difference between the two groups.
    for (const std::string& name : kStartupPictures) {
        const bool title =
            std::find(kTitlePictures.begin(), kTitlePictures.end(), name) != kTitlePictures.end();
        EXPECT_EQ(isLoaded(name), title) << name << ": only what the title shows is decoded";
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (*slots[i] != nullptr) {
            draw(*slots[i]);
        }
    }
    // Together with the loop above this also shows that each start-up picture has reached a slot,
    // since only pictures held in slots were drawn.
    for (const std::string& name : kStartupPictures) {
        EXPECT_TRUE(isLoaded(name)) << name << " is decoded once drawn";
    }

    ASSERT_NE(resources.sprite, nullptr);
    EXPECT_EQ(WindowsLayer::GetCurrentSprite(), resources.sprite);
    EXPECT_EQ(resources.sprite->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND), WindowsLayer::S_OK);
    EXPECT_EQ(resources.sprite->End(), WindowsLayer::S_OK);

    ASSERT_NE(resources.particles, nullptr);
    // The particles take their images from the extras picture in its slot and do not load a copy.
    EXPECT_EQ(resources.particles->sheet(), t.extrasPicture);
    // The state keeps a plain pointer into the resources, so the two have to be used as a pair.
    EXPECT_EQ(state.pieceEffects, &resources.pieceEffects);
    EXPECT_EQ(resources.pieceEffects.particleSystem(), resources.particles.get());

    ASSERT_EQ(resources.stars[0].size(), 200U);
    ASSERT_EQ(resources.stars[1].size(), 175U);
    ASSERT_EQ(resources.stars[2].size(), 115U);
    std::set<WindowsLayer::D3DCOLOR> colours;
    for (std::size_t layer = 0; layer < 3; ++layer) {
        for (const Star& star : resources.stars[layer]) {
            EXPECT_GE(star.xPx, 0.0F);
            EXPECT_LT(star.xPx, 799.0F);
            EXPECT_GE(star.yPx, 0.0F);
            EXPECT_LT(star.yPx, 599.0F);
            // The top byte of a D3DCOLOR is alpha, so every star is fully opaque.
            EXPECT_EQ(star.colour >> 24, 255U);
            EXPECT_EQ(star.scaleX, 1.0F);
            // The shift by 16 picks out the red byte, which has a limit of its own in the first
            // layer.
            if (layer == 0) {
                EXPECT_LT((star.colour >> 16) & 255U, 252U);
            }
            colours.insert(star.colour);
        }
    }
    // The three layers have 200 + 175 + 115 = 490 stars; asking for more than 400 different
    // colours leaves room for some that match by chance.
    EXPECT_GT(colours.size(), 400U) << "stars are coloured at random";
    EXPECT_EQ(state.playSound, 1);
}

TEST_F(ResourcesTest, AMissingRequiredPictureFailsTheStartupAndReleaseEmptiesEverything) {
    // set2.png is the third title animation, so the slots before it are filled and those after it
    // are not, which shows the order of the load.
    openArchive(joined(pictures(without(kStartupPictures, "set2.png")), sounds(allSoundIndices())));
    EXPECT_FALSE(load());
    EXPECT_THAT(reportedFailures(), ElementsAre("CPlayerMP3::hrLoad fehlgeschlagen! :(",
                                                "Titelanim 3 laden fehlgeschlagen"));
    TextureSlots& t = resources.textures;
    EXPECT_NE(t.titleAnimB, nullptr);
    EXPECT_EQ(t.titleAnimC, nullptr);
    EXPECT_EQ(t.titleAnimD, nullptr) << "the load stops at the first missing picture";
    EXPECT_EQ(t.screenPicture, nullptr);
    EXPECT_EQ(t.pausePicture, nullptr);

    // Release has to cope with a half-finished load, where some slots hold pictures and others are
    // null.
    releaseGameResources(resources);
    for (TextureSlots::Handle* held : t.all()) {
        EXPECT_EQ(*held, nullptr);
    }
    EXPECT_FALSE(isLoaded("set1.png"));
    EXPECT_EQ(resources.sprite, nullptr);
    // The globals are checked too: a current sprite or a music player left behind would outlive
    // the resources it belongs to.
    EXPECT_EQ(WindowsLayer::GetCurrentSprite(), nullptr);
    EXPECT_EQ(resources.particles, nullptr);
    // The piece effects are part of `resources` and live on, so they must let go of the particle
    // system that was just destroyed.
    EXPECT_EQ(resources.pieceEffects.particleSystem(), nullptr);
    EXPECT_FALSE(CPlayerMP3::exists());
}

TEST_F(ResourcesTest, EachRequiredPictureIsRequired) {
    // Pairs each picture with the text reported for it. Some share a text: zusatz.png and set0.png
    // both count as the first title animation.
    const std::vector<std::pair<std::string, std::string>> required{
        {"zusatz.png", "Titelanim 1 laden fehlgeschlagen"},
        {"set0.png", "Titelanim 1 laden fehlgeschlagen"},
        {"set1.png", "Titelanim 2 laden fehlgeschlagen"},
        {"set3.png", "Titelanim 4 laden fehlgeschlagen"},
        {"ee1_en.png", "EE1 laden fehlgeschlagen"},
        {"titel_2_en.png", "Titel laden fehlgeschlagen"},
        {"hauptmenue_highlights.png", "Titel laden fehlgeschlagen"},
        {"back0_0_0.png", "Becher laden fehlgeschlagen"},
        {"pause.png", "Alpha laden fehlgeschlagen"}};
    openArchive(pictures(kStartupPictures));
    for (const auto& [name, text] : required) {
        // Taking the picture out of the catalogue stands in for an archive without it, so one
        // archive serves all rounds.
        ASSERT_TRUE(catalogue_->remove(name)) << name;
        clearReportedFailures();
        EXPECT_FALSE(load()) << name;
        // The last report is the one compared, because those for the missing music and sounds come
        // before it. The load stops at the required picture, so nothing follows.
        EXPECT_EQ(reportedFailures().back(), text) << name;
        releaseGameResources(resources);
        // A new catalogue brings back the picture removed in this round. The assignment destroys
        // the old one, so the global pointer must be set again before the next load.
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        WindowsLayer::SetTextureCatalogue(catalogue_.get());
    }
}

TEST_F(ResourcesTest, AMissingFixedPictureEndsItsGroupButNotTheStartup) {
    openArchive(pictures(without(kStartupPictures, "tiles1_en.png")));
    writeSettings("PlayMusic: 0\n");
    EXPECT_TRUE(load());
    EXPECT_THAT(reportedFailures(), ::testing::Contains("Tiles laden fehlgeschlagen"));
    const TextureSlots& t = resources.textures;
    // The font comes before the tiles in the group and is kept. The help picture and the stones
    // come after them and are never tried, while the title and pause pictures outside the group
    // still load.
    EXPECT_NE(t.fontPicture, nullptr);
    EXPECT_EQ(t.tilesPicture, nullptr);
    EXPECT_EQ(t.helpPicture, nullptr);
    for (const TextureSlots::Handle stone : t.stonePicture) {
        EXPECT_EQ(stone, nullptr);
    }
    EXPECT_EQ(t.stoneSheet, nullptr);
    EXPECT_NE(t.titleAnimC, nullptr);
    EXPECT_NE(t.pausePicture, nullptr);
}

TEST_F(ResourcesTest, ThePausePictureFollowsTheTheme) {
    openArchive(pictures(without(kStartupPictures, "pause.png")));
    state.backgroundTheme = 2;
    EXPECT_FALSE(load()) << "theme 2 asks for pause1.png, which is missing too";
    releaseGameResources(resources);

    // The first archive's catalogue is given up before the second archive is opened. That one has
    // pause1.png instead of pause.png, and the theme in the state is still 2.
    catalogue_.reset();
    WindowsLayer::SetTextureCatalogue(nullptr);
    std::vector<std::string> otherPause = without(kStartupPictures, "pause.png");
    otherPause.emplace_back("pause1.png");
    openArchive(pictures(otherPause));
    EXPECT_TRUE(load());
    draw(resources.textures.pausePicture);
    EXPECT_TRUE(isLoaded("pause1.png"));
}

TEST_F(ResourcesTest, APictureTheTitleDoesNotShowIsReportedWhenItFailsToDecodeAtItsFirstDraw) {
    // Each reads whole, so start-up takes it, but its pixels do not decode.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"steine2_e.png", "Stone 2 laden fehlgeschlagen"},
        {"ee1_en.png", "EE1 laden fehlgeschlagen"},
        {"back0_0_0.png", "Becher laden fehlgeschlagen"}};
    // The damaged pictures are taken out of the whole ones first, so that each name is in the
    // archive once.
    std::vector<std::string> whole = kStartupPictures;
    for (const auto& [name, text] : damaged) {
        whole = without(whole, name);
    }
    std::vector<ZuPackEntry> entries = pictures(whole);
    for (const auto& [name, text] : damaged) {
        entries.push_back(
            {"gfx/" + name, plorix_test::withUndecodablePixels(makePng(4, 4, [](int, int) {
                 return Rgb{1, 2, 3};
             }))});
    }
    openArchive(entries);
    writeSettings("PlayMusic: 0\n");
    ASSERT_TRUE(load());
    // Drops the reports made at start-up, so that what remains was caused by the draws.
    clearReportedFailures();
    const TextureSlots& t = resources.textures;
    EXPECT_NE(t.stonePicture[3], nullptr) << "the stones after a damaged one are still there";
    // In the same order as `damaged`, so index i names the same picture in both lists.
    const std::vector<TextureSlots::Handle> slots{t.stonePicture[2], t.boardPicture, t.wellPicture};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ASSERT_NE(slots[i], nullptr) << damaged[i].first;
        draw(slots[i]);
        // The second draw shows that a picture that failed once is not reported again.
        draw(slots[i]);
        EXPECT_FALSE(isLoaded(damaged[i].first));
    }
    EXPECT_THAT(reportedFailures(),
                ElementsAre(damaged[0].second, damaged[1].second, damaged[2].second))
        << "each once, at its first draw";
}

// Deferring a decode does not defer finding a damaged file: a cut picture
// the title does not show fails at start-up as it always did, a required one
// failing the start-up and a stone ending the stones.
TEST_F(ResourcesTest, ADamagedPictureTheTitleDoesNotShowStillFailsAtStartUp) {
    const auto cutPng = [] {
        std::vector<std::uint8_t> cut = makePng(4, 4, [](int, int) { return Rgb{1, 2, 3}; });
        // The closing IEND chunk of a PNG is 12 bytes long, so 20 bytes take it away together with
        // the last 8 bytes of the chunk before it. Unlike the pictures in the test above, this
        // file does not read whole.
        cut.resize(cut.size() - 20);
        return cut;
    };
    {
        std::vector<ZuPackEntry> entries = pictures(without(kStartupPictures, "steine2_e.png"));
        entries.push_back({"gfx/steine2_e.png", cutPng()});
        openArchive(entries);
        writeSettings("PlayMusic: 0\n");
        // A stone is not required, so the load still succeeds, but the slots from stone 2 on stay
        // empty.
        ASSERT_TRUE(load());
        EXPECT_EQ(resources.textures.stonePicture[2], nullptr);
        EXPECT_EQ(resources.textures.stonePicture[3], nullptr) << "a damaged stone ends the stones";
        EXPECT_THAT(reportedFailures(),
                    ::testing::Contains(std::string("Stone 2 laden fehlgeschlagen")));
        // The same resources are loaded again below, so the first load has to be given back before
        // a second archive is opened.
        releaseGameResources(resources);
    }
    clearReportedFailures();
    std::vector<ZuPackEntry> entries = pictures(without(kStartupPictures, "ee1_en.png"));
    entries.push_back({"gfx/ee1_en.png", cutPng()});
    openArchive(entries);
    writeSettings("PlayMusic: 0\n");
    // The same damage in a required picture stops the start-up, and missingPicture then holds the
    // file name for the caller.
    EXPECT_FALSE(load());
    EXPECT_EQ(resources.missingPicture, "ee1_en.png");
    EXPECT_THAT(reportedFailures(), ::testing::Contains(std::string("EE1 laden fehlgeschlagen")));
}

} // namespace
} // namespace plorix
