#pragma once
// The off-screen picture of the logical size that every frame draws into
// before it is fitted to the window.

#include <SDL.h>
#include <memory>
#include <string>

namespace VoZerada {

class ZuRect;
class ZuRenderTargetTexture;
class ZuSpriteRenderer;
class ZuTextureCatalogue;

/// Redirects drawing into a texture and back, and draws that texture.
class ZuRenderToTexture {
public:
    ZuRenderToTexture() = default;
    virtual ~ZuRenderToTexture() = default;
    ZuRenderToTexture(const ZuRenderToTexture&) = delete;
    ZuRenderToTexture& operator=(const ZuRenderToTexture&) = delete;

    [[nodiscard]] virtual bool isCapturing() const = 0;
    /// Makes the texture the render target; the target current before is
    /// remembered. Does nothing while already capturing; a failure leaves
    /// the object not capturing and drawing goes where it went before.
    virtual void beginCapture() = 0;
    /// Restores the remembered target. Does nothing unless capturing; a
    /// failed restore leaves the object capturing.
    virtual void endCapture() = 0;
    /// Draws the whole texture through `spriteRenderer` (nothing if null)
    /// into `dstRect`, or stretched over the whole current target when null.
    virtual void drawTo(ZuSpriteRenderer* spriteRenderer, const ZuRect* dstRect) = 0;
};

/// Render target on an SDL renderer, kept in a private catalogue. The
/// renderer is not owned and must outlive this object.
class ZuSDLRenderToTexture final : public ZuRenderToTexture {
public:
    /// Creates and loads a 24-bit target of `widthPx` × `heightPx`.
    ZuSDLRenderToTexture(SDL_Renderer* renderer, int widthPx, int heightPx);
    ~ZuSDLRenderToTexture() override;

    [[nodiscard]] bool isCapturing() const override { return capturing_; }
    void beginCapture() override;
    void endCapture() override;
    void drawTo(ZuSpriteRenderer* spriteRenderer, const ZuRect* dstRect) override;

    /// Recreates the texture at the new size (its content is lost). Ends a
    /// capture first, so that the renderer never keeps a destroyed target.
    void resize(int widthPx, int heightPx);

    [[nodiscard]] int widthPx() const;
    [[nodiscard]] int heightPx() const;
    /// The target texture, owned by the private catalogue.
    [[nodiscard]] ZuRenderTargetTexture* target() const { return target_; }
    [[nodiscard]] const std::string& textureName() const { return textureName_; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<ZuTextureCatalogue> catalogue_;
    ZuRenderTargetTexture* target_ = nullptr;
    std::string textureName_;
    bool capturing_ = false;
    SDL_Texture* previousTarget_ = nullptr;
};

} // namespace VoZerada
