#pragma once
// A rectangle with float edges and the integer pixel rectangle that covers
// it, as the sprite renderer and the texture catalogue exchange them.

#include <SDL.h>

namespace VoZerada {

/// Left, top, right and bottom edges in pixels (floats), kept normalised:
/// after every change right >= left and bottom >= top. The cached pixel
/// rectangle covers every pixel the float rectangle touches: x and y are the
/// floored left and top edges, w and h reach to the ceiled right and bottom
/// edges. Coordinates beyond the int range saturate; NaN counts as 0.
class ZuRect {
public:
    /// The empty rectangle (0, 0, 0, 0).
    ZuRect() = default;
    ZuRect(float left, float top, float right, float bottom);

    [[nodiscard]] float left() const { return left_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] float right() const { return right_; }
    [[nodiscard]] float bottom() const { return bottom_; }
    [[nodiscard]] float width() const { return right_ - left_; }
    [[nodiscard]] float height() const { return bottom_ - top_; }
    /// width × height, in double precision.
    [[nodiscard]] double area() const;

    /// Replaces all four edges, then normalises.
    void set(float left, float top, float right, float bottom);
    void setLeft(float left) { set(left, top_, right_, bottom_); }
    void setTop(float top) { set(left_, top, right_, bottom_); }
    void setRight(float right) { set(left_, top_, right, bottom_); }
    void setBottom(float bottom) { set(left_, top_, right_, bottom); }

    /// The integer pixel rectangle derived from the edges.
    [[nodiscard]] const SDL_Rect& pixelRect() const { return pixels_; }

    friend bool operator==(const ZuRect& a, const ZuRect& b) {
        return a.left_ == b.left_ && a.top_ == b.top_ && a.right_ == b.right_ &&
               a.bottom_ == b.bottom_;
    }

private:
    float left_ = 0.0F;
    float top_ = 0.0F;
    float right_ = 0.0F;
    float bottom_ = 0.0F;
    SDL_Rect pixels_{0, 0, 0, 0};
};

/// `value` converted to int with saturation at the int range; NaN gives 0.
[[nodiscard]] int saturatingToInt(double value);

} // namespace VoZerada
