/*
 * Finds where two frames differ by comparing their lists of drawing operations instead of their
 * pixels. Each operation first goes through placeDrawOp, which works out the target pixels it can
 * touch. changedArea then pairs the operations of both lists in order, marks the tiles under those
 * left without a partner, and widens the marks around drawings that cannot be redrawn in part. The
 * marks live in a TileGrid, which exists for one call and finally becomes rectangles through
 * regionsOfTiles.
 */
#include "engine/render/draw_list.h"

#include "engine/render/changed_regions.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace VoZerada {
namespace {

/// How far ahead in the frame before a drawing's match is looked for: a
/// frame that inserts more drawings than this at one place counts the rest
/// of that stretch as changed, which is safe, only larger.
constexpr std::ptrdiff_t kMatchLookahead = 64;
/// Extra pixels around a turned drawing's corners.
constexpr int kTurnedMarginPx = 2;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

ZuPixelRect toPixelRect(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// Rectangles that do not meet give a right below the left or a bottom above the top, so callers
// test the result with empty() before using it.
ZuPixelRect intersection(const ZuPixelRect& a, const ZuPixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The turned rectangle's corners' bounds: SDL turns `dst` clockwise about
/// its top-left corner plus `centre`.
ZuPixelRect turnedBounds(const SDL_Rect& dst, const SDL_Point& centre, double angleDegrees) {
    const double radians = angleDegrees * 3.141592653589793 / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double pivotX = dst.x + centre.x;
    const double pivotY = dst.y + centre.y;
    // The bounds start at the pivot, so they contain it even when it lies outside the drawing;
    // that can only enlarge them.
    double left = pivotX;
    double right = pivotX;
    double top = pivotY;
    double bottom = pivotY;
    const double xs[2] = {static_cast<double>(dst.x), static_cast<double>(dst.x) + dst.w};
    const double ys[2] = {static_cast<double>(dst.y), static_cast<double>(dst.y) + dst.h};
    for (const double x : xs) {
        for (const double y : ys) {
            // With y growing downward, this formula turns clockwise for positive angles. Turning
            // {100, 100, 20, 10} by 90 degrees about its top-left corner moves (120, 100) to (100,
            // 120) and (100, 110) to (90, 100), so the bounds are 90 to 100 by 100 to 120 before
            // the margin.
            const double tx = pivotX + (x - pivotX) * c - (y - pivotY) * s;
            const double ty = pivotY + (x - pivotX) * s + (y - pivotY) * c;
            left = std::min(left, tx);
            right = std::max(right, tx);
            top = std::min(top, ty);
            bottom = std::max(bottom, ty);
        }
    }
    // Converting a double outside the int range is undefined, so values are clamped first; the
    // limit also leaves room to add the margin without overflow.
    const auto at = [](double v) { return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9)); };
    return {at(std::floor(left)) - kTurnedMarginPx, at(std::floor(top)) - kTurnedMarginPx,
            at(std::ceil(right)) + kTurnedMarginPx, at(std::ceil(bottom)) + kTurnedMarginPx};
}

// The hash only narrows the search, and drawsAlike makes the decision. Fields left out here, such
// as sizes and angle, can therefore cost extra comparisons but cannot cause a wrong pairing.
std::size_t hashOf(const ZuDrawOp& op) {
    std::size_t h = static_cast<std::size_t>(op.kind);
    const auto mix = [&h](std::uint64_t v) {
        h ^= static_cast<std::size_t>(v) + 0x9E3779B97F4A7C15ULL + (h << 6U) + (h >> 2U);
    };
    mix(op.textureStamp);
    // The casts to 32 bits keep a negative y in the low half; sign-extended to 64 bits, it would
    // overwrite x.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(op.dst.x)) << 32U |
        static_cast<std::uint32_t>(op.dst.y));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(op.src.x)) << 32U |
        static_cast<std::uint32_t>(op.src.y));
    mix(static_cast<std::uint64_t>(op.colour[0]) << 24U | op.colour[1] << 16U | op.colour[2] << 8U |
        op.colour[3]);
    return h;
}

/// Marks the tiles under `rect` (cut to the grid).
class TileGrid {
public:
    TileGrid(int widthPx, int heightPx)
        : widthPx_(widthPx), heightPx_(heightPx), across_(tilesAcross(widthPx)),
          down_(tilesDown(heightPx)),
          marks_(static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_)) {}

    void mark(const ZuPixelRect& rect) {
        const ZuPixelRect t = tilesUnder(rect);
        for (int row = t.top; row < t.bottom; ++row) {
            for (int column = t.left; column < t.right; ++column) {
                marks_[index(column, row)] = 1;
            }
        }
    }

    /// Some of the tiles under `rect` are marked and some are not.
    [[nodiscard]] bool partlyMarked(const ZuPixelRect& rect) const {
        // A rectangle that covers no tile leaves `some` false, so it never counts as partly
        // marked.
        const ZuPixelRect t = tilesUnder(rect);
        bool some = false;
        bool all = true;
        for (int row = t.top; row < t.bottom; ++row) {
            for (int column = t.left; column < t.right; ++column) {
                const bool marked = marks_[index(column, row)] != 0;
                some = some || marked;
                all = all && marked;
            }
        }
        return some && !all;
    }

    [[nodiscard]] std::vector<ZuPixelRect> regions() const {
        return regionsOfTiles(marks_, widthPx_, heightPx_);
    }

private:
    [[nodiscard]] ZuPixelRect tilesUnder(const ZuPixelRect& rect) const {
        const ZuPixelRect cut = intersection(rect, {0, 0, widthPx_, heightPx_});
        if (cut.empty()) {
            return {};
        }
        // The cut has no negative coordinates, so the division rounds down. Left and top round
        // down while right and bottom round up: pixels 10 to 33 give tiles 0 to 3, that is columns
        // 0, 1 and 2.
        return {cut.left / kChangedTilePx, cut.top / kChangedTilePx,
                (cut.right + kChangedTilePx - 1) / kChangedTilePx,
                (cut.bottom + kChangedTilePx - 1) / kChangedTilePx};
    }
    [[nodiscard]] std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(across_) +
               static_cast<std::size_t>(column);
    }

    int widthPx_;
    int heightPx_;
    int across_;
    int down_;
    // Must stay declared after across_ and down_, because members are initialised in declaration
    // order and its size is computed from both.
    std::vector<std::uint8_t> marks_;
};

/// Marks the bounds of every drawing of either list that the other list
/// does not draw alike at the same place in its order. Any order-keeping
/// pairing of alike drawings is sound; this one pairs the common start and
/// end, then each drawing in between with the first alike one not far
/// ahead in the frame before.
void markUnpaired(const std::vector<ZuDrawOp>& before, const std::vector<ZuDrawOp>& after,
                  TileGrid& grid) {
    std::size_t start = 0;
    while (start < before.size() && start < after.size() &&
           drawsAlike(before[start], after[start])) {
        ++start;
    }
    std::size_t beforeEnd = before.size();
    std::size_t afterEnd = after.size();
    // Stopping at `start` keeps a drawing from being paired twice. With one A before and two
    // after, the first loop uses up the only A, and the second A stays unpaired.
    while (beforeEnd > start && afterEnd > start &&
           drawsAlike(before[beforeEnd - 1], after[afterEnd - 1])) {
        --beforeEnd;
        --afterEnd;
    }
    std::unordered_map<std::size_t, std::vector<std::size_t>> positions;
    for (std::size_t i = start; i < beforeEnd; ++i) {
        // Positions are added in rising order, which lets the search below skip those already
        // passed and stop at the first one too far ahead.
        positions[hashOf(before[i])].push_back(i);
    }
    std::size_t nextBefore = start; // drawings of `before` from here are not yet paired
    for (std::size_t j = start; j < afterEnd; ++j) {
        const ZuDrawOp& op = after[j];
        std::size_t paired = beforeEnd;
        const auto found = positions.find(hashOf(op));
        if (found != positions.end()) {
            for (const std::size_t i : found->second) {
                // Going back would pair drawings out of order, and swapping two overlapping
                // drawings can change the pixels where they meet.
                if (i < nextBefore) {
                    continue;
                }
                if (static_cast<std::ptrdiff_t>(i - nextBefore) > kMatchLookahead) {
                    break;
                }
                if (drawsAlike(before[i], op)) {
                    paired = i;
                    break;
                }
            }
        }
        // If A B C D becomes A C X D, the ends pair off first. C then pairs with the old C, which
        // marks the skipped B, and X finds no partner and is marked itself.
        if (paired == beforeEnd) {
            grid.mark(op.bounds);
            continue;
        }
        for (std::size_t i = nextBefore; i < paired; ++i) {
            grid.mark(before[i].bounds);
        }
        nextBefore = paired + 1;
    }
    // Drawings left over at the end of the middle stretch have vanished from the new frame, so the
    // places they covered must be redrawn.
    for (std::size_t i = nextBefore; i < beforeEnd; ++i) {
        grid.mark(before[i].bounds);
    }
}

} // namespace

bool drawsAlike(const ZuDrawOp& a, const ZuDrawOp& b) {
    // Rectangles are compared only when their flags put them to use, so stale values in an unused
    // one do not matter. The bounds are not compared, since they follow from these fields and the
    // target size.
    return a.kind == b.kind && a.textureStamp == b.textureStamp && a.wholeSource == b.wholeSource &&
           (a.wholeSource || sameRect(a.src, b.src)) && a.wholeTarget == b.wholeTarget &&
           (a.wholeTarget || sameRect(a.dst, b.dst)) && a.angleDegrees == b.angleDegrees &&
           a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.flip == b.flip &&
           a.colour == b.colour && a.blendMode == b.blendMode && a.clipped == b.clipped &&
           (!a.clipped || sameRect(a.clip, b.clip));
}

void placeDrawOp(ZuDrawOp& op, int widthPx, int heightPx) {
    const ZuPixelRect target{0, 0, widthPx, heightPx};
    ZuPixelRect bounds = target;
    // A fill, or a copy to the whole target, keeps the full target as its bounds, and only the
    // clip can shrink them.
    if (op.kind != ZuDrawOp::Kind::Fill && !op.wholeTarget) {
        bounds = op.kind == ZuDrawOp::Kind::CopyEx && op.angleDegrees != 0.0
                     ? turnedBounds(op.dst, op.centre, op.angleDegrees)
                     : toPixelRect(op.dst);
    }
    if (op.clipped) {
        bounds = intersection(bounds, toPixelRect(op.clip));
    }
    op.bounds = intersection(bounds, target);
    // Whatever shape an empty intersection has, it is stored as the default rectangle, so a
    // drawing outside the target or its clip marks nothing.
    if (op.bounds.empty()) {
        op.bounds = {};
    }
    op.drawsAlikeWhenCut = true;
    if (op.kind == ZuDrawOp::Kind::Copy) {
        // With a whole source the size is read from the texture, so the texture must still exist
        // when the operation is placed. A 32 by 32 source drawn at 64 by 32 counts as stretched.
        const int sourceW =
            op.wholeSource ? (op.texture != nullptr ? op.texture->width() : 0) : op.src.w;
        const int sourceH =
            op.wholeSource ? (op.texture != nullptr ? op.texture->height() : 0) : op.src.h;
        const int drawnW = op.wholeTarget ? widthPx : op.dst.w;
        const int drawnH = op.wholeTarget ? heightPx : op.dst.h;
        op.drawsAlikeWhenCut = sourceW == drawnW && sourceH == drawnH;
    }
}

std::vector<ZuPixelRect> changedArea(const std::vector<ZuDrawOp>& before,
                                     const std::vector<ZuDrawOp>& after, int widthPx,
                                     int heightPx) {
    if (widthPx < 1 || heightPx < 1) {
        return {};
    }
    TileGrid grid(widthPx, heightPx);
    markUnpaired(before, after, grid);
    // A stretched drawing is drawn whole or not at all; taking in one may
    // reach another, so this repeats until nothing grows.
    for (bool grew = true; grew;) {
        grew = false;
        for (const ZuDrawOp& op : after) {
            // Marking the bounds makes partlyMarked false for this drawing from then on. Each
            // growth therefore marks at least one new tile, and the loop ends because the grid is
            // finite.
            if (!op.drawsAlikeWhenCut && !op.bounds.empty() && grid.partlyMarked(op.bounds)) {
                grid.mark(op.bounds);
                grew = true;
            }
        }
    }
    return grid.regions();
}

} // namespace VoZerada
