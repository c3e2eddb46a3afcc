#pragma once
// The sprite renderer on an SDL renderer.

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace VoZerada {

/// Draws with SDL_RenderCopy/SDL_RenderCopyEx into the renderer's current
/// target. The renderer is not owned and must outlive this object.
///
/// Between beginFrame and finishFrame the drawings are kept instead of
/// carried out; finishFrame draws them only where they differ from the
/// frame finished before, so a target that keeps its pixels between frames
/// is redrawn in the parts that change and nowhere else.
class ZuSDLSpriteRenderer final : public ZuSpriteRenderer {
public:
    explicit ZuSDLSpriteRenderer(SDL_Renderer* renderer);
    ~ZuSDLSpriteRenderer() override;
    ZuSDLSpriteRenderer(const ZuSDLSpriteRenderer&) = delete;
    ZuSDLSpriteRenderer& operator=(const ZuSDLSpriteRenderer&) = delete;

    /// Also clips SDL drawing to the rectangle's pixels when its area is
    /// above 0; an empty rectangle is stored but leaves SDL's clip as it was.
    void setClipRect(const ZuRect& rect) override;
    /// Also removes SDL's clip rectangle.
    void clearClipRect() override;
    /// Sets the draw colour (alpha 255) and clears the current target.
    void clear(double red, double green, double blue) override;
    void fillBlended(double red, double green, double blue, double alpha) override;

    /// Keeps the drawings from here on for a target of `widthPx` by
    /// `heightPx`, the render target current until finishFrame.
    void beginFrame(int widthPx, int heightPx);
    /// Draws the kept drawings where they differ from the last frame
    /// finished (everywhere after forgetLastFrame, a new size, or a texture
    /// released during the frame, which draws the frame at once) and
    /// returns those parts of the target, empty when nothing changed. A
    /// frame that draws nothing leaves the target as it is. SDL's
    /// clip is then the renderer's own clip rectangle again.
    [[nodiscard]] std::vector<ZuPixelRect> finishFrame();
    /// The target lost its pixels: the next frame is drawn whole.
    void forgetLastFrame() { lastFrameKnown_ = false; }
    /// Draws the last finished frame's drawings whole into the current
    /// target, as every frame was drawn before frames were compared. Only
    /// straight after finishFrame: the textures must still be there.
    void drawLastFrameWhole();
    [[nodiscard]] bool inFrame() const { return inFrame_; }
    /// The frame finished last drew nothing and left the target as it was.
    [[nodiscard]] bool drewNothing() const { return drewNothing_; }
    /// The frame finished last was drawn as it came, because a texture it
    /// used was released during it: drawn whole, and not to be drawn again.
    [[nodiscard]] bool drawnAtOnce() const { return drawnAtOnce_; }

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

protected:
    void copy(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst) override;
    void copyEx(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst,
                double angleDegrees, const SDL_Point& centre, int mirror) override;

private:
    [[nodiscard]] ZuDrawOp textureOp(ZuDrawOp::Kind kind, const ZuTexture* texture,
                                     const SDL_Rect* src, const SDL_Rect* dst) const;
    /// Keeps `op` in a frame (carried out at once after an early draw), or
    /// carries it out outside one.
    void submit(ZuDrawOp op);
    /// Carries out `op` within `within` (null: wherever it draws).
    void execute(const ZuDrawOp& op, const ZuPixelRect* within);
    /// Draws the frame's drawings so far whole, because a texture they use
    /// is going; the rest of the frame is drawn as it comes.
    void drawFrameEarly();
    void drawWhole(const std::vector<ZuDrawOp>& ops);
    /// Draws the frame's drawings cut to `parts`.
    void drawWithin(const std::vector<ZuPixelRect>& parts);
    void textureReleasing(const ZuTexture& texture);
    void restoreClip();

    SDL_Renderer* renderer_;
    std::optional<SDL_Rect> sdlClip_; // what setClipRect gave SDL
    bool inFrame_ = false;
    bool drawnEarly_ = false;
    bool drewNothing_ = false;
    bool drawnAtOnce_ = false;
    int frameWidthPx_ = 0;
    int frameHeightPx_ = 0;
    std::vector<ZuDrawOp> frame_;
    std::vector<ZuDrawOp> lastFrame_;
    bool lastFrameKnown_ = false;
    int lastWidthPx_ = 0;
    int lastHeightPx_ = 0;
};

} // namespace VoZerada
