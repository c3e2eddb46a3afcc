#pragma once
// The texts the pictures say come from gettext message catalogues. English
// is the source language: a text is written in English where it is drawn,
// xgettext gathers every text marked with tr() or N_() into the template
// po/plorix-blocks.pot (from the generator and the layout headers, whose
// captions it draws), and each other language has its catalogue
// po/<code>.po, compiled at build time. A thread draws in one language at a
// time (DrawingLanguage).

#include "game/layout/picture_language.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace plorix::assetgen {

using layout::Language;

/// A language the pictures are drawn in, and its catalogue's code.
struct PictureLanguage {
    Language language;
    std::string_view code; ///< as in po/<code>.po and the locale folder
};
inline constexpr std::array<PictureLanguage, 2> kPictureLanguages{{
    {Language::English, "en"},
    {Language::German, "de"},
}};

/// The compiled catalogue of language `code` under `localeDir`:
/// <localeDir>/<code>/LC_MESSAGES/plorix-blocks-<code>.mo.
[[nodiscard]] std::filesystem::path catalogueFile(const std::filesystem::path& localeDir,
                                                  std::string_view code);

/// Opens the catalogue of every language but English under `localeDir`.
/// Call it once, before any thread draws: it sets the process's message
/// locale. False, with a message naming the file, when one is missing.
[[nodiscard]] bool openMessageCatalogues(const std::filesystem::path& localeDir,
                                         std::string& message);

/// While one lives, texts on this thread are translated into `language`;
/// they nest. Without one, a thread draws in English.
class DrawingLanguage {
public:
    explicit DrawingLanguage(Language language);
    ~DrawingLanguage();
    DrawingLanguage(const DrawingLanguage&) = delete;
    DrawingLanguage& operator=(const DrawingLanguage&) = delete;

private:
    Language outer_;
};

/// The language this thread draws in.
[[nodiscard]] Language drawingLanguage();

/// `text` in this thread's drawing language: in English the text itself.
/// A text the catalogue lacks is returned as it stands and reported as a
/// text problem (TextProblems in text.h), so the build cannot ship an
/// English line in a German picture. The result lives as long as the
/// program (or as `text`, in English).
[[nodiscard]] std::string_view tr(std::string_view text);

/// `pattern` with "{1}", "{2}" … replaced by `values` in order of their
/// number, so that a translation may put them in another order.
[[nodiscard]] std::string fillIn(std::string_view pattern,
                                 std::initializer_list<std::string_view> values);

} // namespace plorix::assetgen
