#pragma once
// The off-screen picture of the logical size that every frame draws into
// before it is stretched over the window.

#include <SDL.h>

namespace VoZerada {

/// Redirects drawing into a texture and back.
class ZuRenderToTexture {
public:
    virtual ~ZuRenderToTexture() = default;
    [[nodiscard]] virtual bool isCapturing() const = 0;
    /// Makes the texture the render target; the target current before is
    /// remembered. Does nothing while already capturing.
    virtual void beginCapture() = 0;
    /// Restores the remembered target. Does nothing unless capturing; a
    /// failed restore leaves the object capturing.
    virtual void endCapture() = 0;
};

/// Render target on an SDL renderer. The renderer is not owned and must
/// outlive this object.
class ZuSDLRenderToTexture final : public ZuRenderToTexture {
public:
    ZuSDLRenderToTexture(SDL_Renderer* renderer, int widthPx, int heightPx);
    ~ZuSDLRenderToTexture() override;
    ZuSDLRenderToTexture(const ZuSDLRenderToTexture&) = delete;
    ZuSDLRenderToTexture& operator=(const ZuSDLRenderToTexture&) = delete;

    [[nodiscard]] bool isCapturing() const override { return capturing_; }
    void beginCapture() override;
    void endCapture() override;

    /// Replaces the texture by one of the new size (its content is lost).
    void resize(int widthPx, int heightPx);

    /// Copies the whole texture stretched over the whole current target.
    void stretchOverCurrentTarget();

    [[nodiscard]] SDL_Texture* texture() const { return texture_; }
    [[nodiscard]] int widthPx() const { return widthPx_; }
    [[nodiscard]] int heightPx() const { return heightPx_; }

private:
    void createTexture();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int widthPx_;
    int heightPx_;
    bool capturing_ = false;
    SDL_Texture* previousTarget_ = nullptr;
};

} // namespace VoZerada
