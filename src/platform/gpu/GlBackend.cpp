#include "platform/gpu/GlContext.h"
#include "platform/gpu/GpuBackend.h"
#include "platform/image/Bitmap.h"

#include <GLES3/gl3.h>

#include <utility>

namespace zanderly::platform {
namespace {

// One triangle that covers the viewport, made without any buffer.
constexpr std::string_view kOverlayVertexCode = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0.0, 1.0);
})";

constexpr std::string_view kOverlayFragmentCode = R"(
uniform sampler2D overlay;
in vec2 uv;
out vec4 color;
void main() { color = texture(overlay, uv); })";

class GlBackend final : public GpuBackend {
public:
    ~GlBackend() override { _screen->dispose(); }

    Ref<GpuContext> createContext() override {
        _scene = make<GlContext>();
        _scene->setFillingBackBuffer(_isFilling);
        return _scene;
    }

    void setOverlay(const Overlay& overlay) override {
        if (overlay.picture.empty()) {
            _overlay.reset();
            _spareOverlay.reset();
            return;
        }
        // Taking turns between two textures spares the upload from waiting until the last frame is drawn.
        std::swap(_overlay, _spareOverlay);
        if (!_overlay)
            _overlay = _screen->createTexture();
        _overlay->upload(overlay.picture);
        _overlayArea = {overlay.left, overlay.top, overlay.picture.width(), overlay.picture.height()};
        _isOverlayOpaque = overlay.isOpaque;
    }

    void compose(int width, int height, std::uint32_t background) override {
        _screen->setFillingBackBuffer(_isFilling);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        // A copy is no draw, so leaving the pixels unfilled would not spare it.
        if (_overlay && coversScreen(width, height)) {
            // Nothing of the scene would show. Once it is being readied for the frame that shows it, one pixel of it
            // beneath the overlay readies the copy too.
            if (_scene && _scene->isValid() && _scene->isReadiedForShowing() && _isFilling)
                _scene->copyBackBuffer(true);
        } else if (hasScene()) {
            if (_isFilling)
                _scene->copyBackBuffer();
        } else {
            _screen->clear((background >> 16 & 0xFF) / 255.0, (background >> 8 & 0xFF) / 255.0,
                           (background & 0xFF) / 255.0, 1);
        }
        if (_overlay)
            drawOverlay(height);
        if (_scene)
            _scene->setRenderTarget(nullptr);
    }

    Bitmap readScene() override { return hasScene() ? _scene->readBackBuffer() : Bitmap(); }

    void setFillingPixels(bool filling) override {
        _isFilling = filling;
        if (_scene)
            _scene->setFillingBackBuffer(filling);
    }

private:
    struct Area {
        int left;
        int top;
        int width;
        int height;
    };

    bool hasScene() const { return _scene && _scene->hasPicture(); }

    bool coversScreen(int width, int height) const {
        const auto [left, top, overlayWidth, overlayHeight] = _overlayArea;
        return _isOverlayOpaque && left <= 0 && top <= 0 && left + overlayWidth >= width &&
               top + overlayHeight >= height;
    }

    // This disturbs the scene's texture, program and blending, which the renderer sets anew in each frame.
    void drawOverlay(int screenHeight) {
        const auto [left, top, width, height] = _overlayArea;
        glViewport(left, screenHeight - top - height, width, height);
        if (!_overlayProgram)
            _overlayProgram = _screen->createProgram(kOverlayVertexCode, kOverlayFragmentCode);
        _screen->setProgram(_overlayProgram.get());
        _screen->setTextureAt(0, _overlay.get(), {.nearest = true});
        _screen->setBlendFactors(BlendFactor::One, BlendFactor::OneMinusSourceAlpha);
        _screen->setVertexBuffer(nullptr, {});
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    /// Holds what the overlay needs, apart from the scene so that it outlives a loss.
    Ref<GlContext> _screen = make<GlContext>();
    Ref<GlContext> _scene;
    Ref<GpuTexture> _overlay;
    Ref<GpuTexture> _spareOverlay;
    Area _overlayArea{};
    bool _isOverlayOpaque = false;
    Ref<GpuProgram> _overlayProgram;
    bool _isFilling = true;
};

} // namespace

std::unique_ptr<GpuBackend> makeOpenGlBackend() {
    return std::make_unique<GlBackend>();
}

} // namespace zanderly::platform
