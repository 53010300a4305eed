#pragma once

#include "platform/gpu/GpuContext.h"

#include <unordered_set>

namespace zanderly::platform {

/// A context on OpenGL ES 3. Its back buffer is off the screen, so it can be read and shown again at any time.
class GlContext final : public GpuContext {
public:
    class Name;

    GlContext();
    ~GlContext() override;

    bool isValid() const override { return _isValid; }
    void dispose() override;

    Ref<GpuTexture> createTexture() override;
    Ref<GpuBuffer> createVertexBuffer(std::size_t numBytes) override;
    Ref<GpuBuffer> createIndexBuffer(std::size_t numBytes) override;
    Ref<GpuProgram> createProgram(std::string_view vertexCode, std::string_view fragmentCode) override;

    void configureBackBuffer(int width, int height) override;
    void setRenderTarget(GpuTexture* texture) override;
    void setTextureAt(int sampler, GpuTexture* texture, Sampling sampling) override;
    void setProgram(GpuProgram* program) override;
    void setBlendFactors(BlendFactor source, BlendFactor destination) override;
    void setVertexConstants(std::span<const ProgramConstant> constants) override;
    void setFragmentConstants(std::span<const ProgramConstant> constants) override;
    void setVertexBuffer(GpuBuffer* buffer, std::span<const VertexElement> format) override;

    void setReadyingOnly(bool readying) override;
    void clear(double red, double green, double blue, double alpha) override;
    void drawTriangles(GpuBuffer& indices, std::size_t firstIndex, std::size_t numTriangles) override;
    void present() override {
        _hasPicture = _isValid;
        _isReadiedForShowing = false;
    }
    void finish() override;

    bool hasPicture() const { return _hasPicture; }
    /// See `Gpu::setFillingPixels`; only the back buffer is left unfilled.
    void setFillingBackBuffer(bool filling);
    /// Into the framebuffer that is bound for drawing; only its first pixel while `onePixel`, which readies the copy
    /// for the frame that shows it.
    void copyBackBuffer(bool onePixel = false) const;
    Bitmap readBackBuffer() const;
    /// Whether a pass has been readied for the frame that shows it (`setReadyingOnly`) since the last shown one.
    bool isReadiedForShowing() const { return _isReadiedForShowing; }

private:
    void applyReadyingOnly() const;

    /// Every OpenGL object that was made through this context and still exists.
    std::unordered_set<Name*> _names;
    unsigned _backBuffer = 0;
    unsigned _backBufferPixels = 0;
    unsigned _textureTarget = 0;
    int _width = 0;
    int _height = 0;
    int _vertexConstantsAt = -1;
    int _fragmentConstantsAt = -1;
    bool _isValid = true;
    bool _hasPicture = false;
    bool _isFillingBackBuffer = true;
    bool _isDrawingToTexture = false;
    bool _isReadyingOnly = false;
    bool _isReadiedForShowing = false;
};

} // namespace zanderly::platform
