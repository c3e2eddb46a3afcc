/*
 * Opens the built archive once per test process and serves its entries to the tests as bytes, text
 * or decoded pictures. The fixture reaches the shared instance and stops a test at once if the
 * index or archive did not open. Pictures go from archive bytes through SDL_image into a tightly
 * packed RGBA buffer, are cached by name, and are then measured for ink or mean colour. The cache
 * and the open archive are shared between tests without locking, so they are meant for one thread.
 */
#pragma once
// The game data that the build generated, opened the way the game opens it,
// and its pictures decoded for pixel checks.

#include "engine/assets/asset_manager.h"
#include "game/layout/layout_rect.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef PLORIX_GAME_DATA_DIR
#error "PLORIX_GAME_DATA_DIR must name the folder the build writes the game data to"
#endif

namespace plorix::testing {

using layout::LayoutRect;

/// An RGBA picture decoded from a PNG entry.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< 4 bytes per pixel, rows top to bottom

    [[nodiscard]] bool valid() const { return width > 0 && height > 0; }
    // Does no range check, so the point must lie inside the picture. In a picture 10 wide, (3, 2)
    // is pixel 2 * 10 + 3 = 23 and starts at byte 92.
    [[nodiscard]] const std::uint8_t* at(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)) *
                                 4;
    }
    [[nodiscard]] int alpha(int x, int y) const { return at(x, y)[3]; }
    /// Pixels of `area` (exclusive edges, clipped to the picture) with alpha > 0.
    [[nodiscard]] int inkIn(const LayoutRect& area) const {
        int ink = 0;
        // Clipping here lets a rectangle reach over the edge: one from -5 to 20 on a picture 16
        // wide visits columns 0 to 15.
        for (int y = std::max(0, area.top); y < std::min(height, area.bottom); ++y) {
            for (int x = std::max(0, area.left); x < std::min(width, area.right); ++x) {
                ink += alpha(x, y) > 0 ? 1 : 0;
            }
        }
        return ink;
    }
    /// Mean colour (alpha-weighted) and mean alpha of `area`.
    [[nodiscard]] std::array<double, 4> mean(const LayoutRect& area) const {
        // Unlike inkIn, this does not clip, so the area must lie within the picture. Colour is
        // weighted by alpha but alpha itself is a plain average: one opaque pixel with red 200
        // beside a fully transparent one gives red 200 and alpha 127.5.
        double sum[4] = {0, 0, 0, 0};
        double weight = 0;
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const std::uint8_t* p = at(x, y);
                const double a = p[3] / 255.0;
                sum[0] += p[0] * a;
                sum[1] += p[1] * a;
                sum[2] += p[2] * a;
                sum[3] += p[3];
                weight += a;
                ++count;
            }
        }
        // A wholly transparent or empty area has no weight; dividing by 1 then gives zero colour
        // instead of NaN.
        const double w = weight > 0 ? weight : 1;
        return {sum[0] / w, sum[1] / w, sum[2] / w, count > 0 ? sum[3] / count : 0};
    }
};

/// The archive and index in the game folder, opened once for all tests.
class GeneratedData {
public:
    static GeneratedData& instance() {
        // Constructed on the first call, so the files are opened when a test first needs them.
        static GeneratedData data;
        return data;
    }

    [[nodiscard]] bool opened() const { return opened_; }
    [[nodiscard]] VoZerada::ZuAssetManager& assets() { return assets_; }
    [[nodiscard]] static std::string folder() { return PLORIX_GAME_DATA_DIR; }

    /// The file lines of "assets.aif".
    [[nodiscard]] const std::vector<std::string>& files() const { return files_; }

    [[nodiscard]] std::vector<std::uint8_t> entry(const std::string& name) {
        std::vector<std::uint8_t> bytes;
        // The read's result is not passed on, so callers judge by the bytes they get.
        assets_.readAssetToBuffer(name, bytes);
        return bytes;
    }
    [[nodiscard]] std::string text(const std::string& name) {
        std::string s;
        assets_.readAssetToString(name, s);
        return s;
    }

    /// The decoded picture "textures/<name>" (cached); invalid when missing.
    const Picture& picture(const std::string& name) {
        // A picture that failed to decode is cached as well and not tried again. Map nodes do not
        // move, so a returned reference stays valid while further pictures are added.
        auto it = pictures_.find(name);
        if (it == pictures_.end()) {
            it = pictures_.emplace(name, decode(entry("textures/" + name))).first;
        }
        return it->second;
    }

    // Each failure returns the default picture with zero size, which valid() reports as false.
    [[nodiscard]] static Picture decode(const std::vector<std::uint8_t>& bytes) {
        Picture picture;
        if (bytes.empty()) {
            return picture;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_image close the stream itself, even when loading fails, so it must not
        // be closed here.
        SDL_Surface* loaded = IMG_Load_RW(rw, 1);
        if (loaded == nullptr) {
            return picture;
        }
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which
        // at() and alpha() depend on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            return picture;
        }
        picture.width = rgba->w;
        picture.height = rgba->h;
        picture.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) *
                            4);
        for (int y = 0; y < rgba->h; ++y) {
            // SDL may pad each row, so the source advances by pitch while the target advances by
            // exactly four bytes per pixel.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            std::copy(row, row + rgba->w * 4,
                      picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return picture;
    }

private:
    GeneratedData() {
        const std::string index = folder() + "/assets.aif";
        // The archive is opened only after the index was read, and opened_ is true only if both
        // worked.
        opened_ =
            assets_.readIndex(index) && assets_.openArchive(folder() + "/data.gob") != nullptr;
        std::ifstream in(index);
        for (std::string line; std::getline(in, line);) {
            // getline leaves the carriage return of a CRLF line in place, and it would become part
            // of the entry name.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // Blank lines and lines starting with a closing bracket are not file names, so they
            // stay out of the list.
            if (!line.empty() && line[0] != ']') {
                files_.push_back(line);
            }
        }
    }

    VoZerada::ZuAssetManager assets_;
    bool opened_ = false;
    std::vector<std::string> files_;
    std::map<std::string, Picture> pictures_;
};

/// Base of the tests on the generated data: fails at once when it is missing.
class GeneratedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on
        // unopened data.
        ASSERT_TRUE(data().opened()) << "no game data in " << GeneratedData::folder();
    }
    static GeneratedData& data() { return GeneratedData::instance(); }
};

} // namespace plorix::testing
