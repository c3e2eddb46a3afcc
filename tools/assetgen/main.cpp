// plorix-assetgen --out DIR [--contact-sheet FILE] [--language-sheet FILE] [--loose DIR]
//                 [--mock-screens DIR]
//                 [--locale-dir DIR] [--threads N] [--timings]
//
// Draws every picture of the game, writes its catalogues and default files
// and packs them into DIR/data.gob with the index DIR/assets.aif. Exit code
// 0 on success, 1 when generating fails, 2 on wrong arguments.

#include "tools/assetgen/generator.h"

extern "C" {
#include <libavutil/log.h>
}

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef PLORIX_CABIN_MEDIUM
#error "PLORIX_CABIN_MEDIUM must name Cabin-Medium.otf"
#endif

// Reads the options in one pass into GeneratorOptions, hands them to generate() and reports its
// result. An unknown option, or one that lacks its value, empties outDir, and the test after the
// loop then prints the usage.
int main(int argc, char** argv) {
    av_log_set_level(AV_LOG_ERROR); // the encoders' notices are not build output
    plorix::assetgen::GeneratorOptions options;
    // These values are fixed when the program is built; of them, only localeDir can be replaced by
    // an option below.
    options.fontMedium = PLORIX_CABIN_MEDIUM;
    options.fontBold = PLORIX_CABIN_BOLD;
    options.fontLicence = PLORIX_CABIN_LICENCE;
    options.version = PLORIX_VERSION;
    options.localeDir = PLORIX_LOCALE_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // With "--out" as the last argument, argc is 2 and i is 1, so hasValue is false and the
        // chain falls through to the final else.
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            // The ++i steps over the value, so the loop does not read it as an option, even when
            // it starts with "--".
            options.outDir = argv[++i];
        } else if (arg == "--contact-sheet" && hasValue) {
            options.contactSheet = argv[++i];
        } else if (arg == "--language-sheet" && hasValue) {
            options.languageSheet = argv[++i];
        } else if (arg == "--loose" && hasValue) {
            options.looseDir = argv[++i];
        } else if (arg == "--mock-screens" && hasValue) {
            options.mockDir = argv[++i];
        } else if (arg == "--desktop" && hasValue) {
            options.desktopDir = argv[++i];
        } else if (arg == "--screenshot-url" && hasValue) {
            options.screenshotBaseUrl = argv[++i];
        } else if (arg == "--locale-dir" && hasValue) {
            options.localeDir = argv[++i];
        } else if (arg == "--timings") {
            options.printTimings = true;
        } else if (arg == "--threads" && hasValue) {
            // std::atoi() gives 0 for text that starts with no number, and the range check after
            // the loop then refuses it.
            options.threads = std::atoi(argv[++i]);
        } else {
            // Leaving the loop at once keeps a later --out from filling outDir again and hiding
            // the error.
            options.outDir.clear();
            break;
        }
    }
    if (options.outDir.empty() || options.threads < 1) {
        std::fprintf(
            stderr,
            "usage: plorix-assetgen --out DIR [--contact-sheet FILE] [--language-sheet FILE] "
            "[--loose DIR] [--mock-screens DIR] [--desktop DIR] [--screenshot-url URL] "
            "[--locale-dir DIR] "
            "[--threads N] [--timings]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const plorix::assetgen::GeneratorResult result = plorix::assetgen::generate(options);
    if (!result.ok) {
        std::fprintf(stderr, "plorix-assetgen: %s\n", result.message.c_str());
        return 1;
    }
    // The clock started after the options were read, so this is the time of generate() alone.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("plorix-assetgen: %zu pictures, %zu entries, %llu bytes in %s/data.gob (%.1f s)\n",
                result.pictures, result.entries,
                static_cast<unsigned long long>(result.archiveBytes), options.outDir.c_str(),
                seconds);
    return 0;
}
