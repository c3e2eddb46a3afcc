/*
 * Looks up the words of the pictures with gettext, one text domain for each language but English.
 * openMessageCatalogues() has to succeed first: it sets the locale, the domains and LANGUAGE for
 * the whole process. From then on a thread's own current language, set by DrawingLanguage, picks
 * the domain that tr() asks.
 */
#include "tools/assetgen/messages.h"

#include "tools/assetgen/text.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <vector>

namespace plorix::assetgen {

namespace {

thread_local Language currentLanguage = Language::English;

std::string domainOf(std::string_view code) {
    return "plorix-blocks-" + std::string(code);
}

std::string_view codeOf(Language language) {
    for (const PictureLanguage& entry : kPictureLanguages) {
        if (entry.language == language) {
            return entry.code;
        }
    }
    return "en";
}

} // namespace

std::filesystem::path catalogueFile(const std::filesystem::path& localeDir, std::string_view code) {
    return localeDir / std::string(code) / "LC_MESSAGES" / (domainOf(code) + ".mo");
}

bool openMessageCatalogues(const std::filesystem::path& localeDir, std::string& message) {
    // gettext translates nothing in the "C" locale; C.UTF-8 is built into
    // the C library and needs no installed locale.
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr &&
        std::setlocale(LC_MESSAGES, "C.utf8") == nullptr) {
        message = "the C library has no C.UTF-8 locale for the message catalogues";
        return false;
    }
    // Each language has its own domain, found only in its own folder, and
    // every language is on the search list: one setting for the whole run
    // serves threads drawing in different languages.
    std::string searchList;
    for (const PictureLanguage& entry : kPictureLanguages) {
        if (entry.language == Language::English) {
            continue;
        }
        const std::filesystem::path file = catalogueFile(localeDir, entry.code);
        // With an error code, a path that cannot be read counts as no file instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            message = "no message catalogue " + file.string();
            return false;
        }
        const std::string domain = domainOf(entry.code);
        if (bindtextdomain(domain.c_str(), localeDir.c_str()) == nullptr ||
            bind_textdomain_codeset(domain.c_str(), "UTF-8") == nullptr) {
            message = "cannot open the message catalogue " + file.string();
            return false;
        }
        searchList += (searchList.empty() ? "" : ":") + std::string(entry.code);
    }
    // Set only after every catalogue was found. It changes the environment of the whole process,
    // so no other thread may be reading that yet.
    if (setenv("LANGUAGE", searchList.c_str(), 1) != 0) {
        message = "cannot choose the catalogues' languages";
        return false;
    }
    return true;
}

DrawingLanguage::DrawingLanguage(Language language) : outer_(currentLanguage) {
    currentLanguage = language;
}

DrawingLanguage::~DrawingLanguage() {
    currentLanguage = outer_;
}

Language drawingLanguage() {
    return currentLanguage;
}

std::string_view tr(std::string_view text) {
    // An empty text must stop here: gettext keeps the catalogue's header under the empty key.
    if (currentLanguage == Language::English || text.empty()) {
        return text;
    }
    // dgettext() needs a terminated string, which a string_view does not promise.
    const std::string key(text);
    const std::string domain = domainOf(codeOf(currentLanguage));
    const char* translated = dgettext(domain.c_str(), key.c_str());
    // gettext hands back the very pointer it was given when it finds nothing. Comparing pointers
    // lets a translation spelled like the English count as found.
    if (translated == key.c_str()) {
        reportTextProblem("no " + std::string(codeOf(currentLanguage)) + " text for \"" + key +
                          "\"");
        // Not `translated`, which points into the local key here.
        return text;
    }
    return translated;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out(pattern);
    int number = 1;
    for (const std::string_view value : values) {
        const std::string mark = "{" + std::to_string(number++) + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop forever.
        for (std::size_t at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + value.size())) {
            out.replace(at, mark.size(), value);
        }
    }
    return out;
}

} // namespace plorix::assetgen
