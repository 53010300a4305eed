#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "platform/gpu/GpuTypes.h"

namespace zanderly::platform {

class Bitmap;
struct TextureContainer;

// What a context has made is useless once that context is lost, and harmless: using it does nothing.

/// Pixels on the GPU. They are freed with the object, or at once by `dispose`.
class GpuTexture : public virtual Object {
public:
    /// Replaces the pixels and the size.
    virtual void upload(const Bitmap& bitmap) = 0;
    virtual void upload(const TextureContainer& container) = 0;
    virtual void dispose() = 0;
};

/// Vertices or 16-bit indices on the GPU. Draw calls made before an upload keep what they were made with.
class GpuBuffer : public virtual Object {
public:
    virtual void upload(std::size_t byteOffset, std::span<const std::byte> bytes) = 0;
};

/// A vertex and a fragment program, linked.
class GpuProgram : public virtual Object {};

/// One lifetime of the GPU: what draws the scene into the back buffer, until the context is lost.
class GpuContext : public virtual Object {
public:
    virtual bool isValid() const = 0;
    /// Frees everything that the context has made.
    virtual void dispose() = 0;

    virtual Ref<GpuTexture> createTexture() = 0;
    virtual Ref<GpuBuffer> createVertexBuffer(std::size_t numBytes) = 0;
    virtual Ref<GpuBuffer> createIndexBuffer(std::size_t numBytes) = 0;
    /// From GLSL ES 3.00 without the version line. Throws if it does not compile.
    virtual Ref<GpuProgram> createProgram(std::string_view vertexCode, std::string_view fragmentCode) = 0;

    virtual void configureBackBuffer(int width, int height) = 0;
    /// Draws into a texture made from a bitmap; null goes back to the back buffer.
    virtual void setRenderTarget(GpuTexture* texture) = 0;

    virtual void setTextureAt(int sampler, GpuTexture* texture, Sampling sampling = {}) = 0;
    virtual void setProgram(GpuProgram* program) = 0;
    virtual void setBlendFactors(BlendFactor source, BlendFactor destination) = 0;
    // These belong to the program that is set.
    virtual void setVertexConstants(std::span<const ProgramConstant> constants) = 0;
    virtual void setFragmentConstants(std::span<const ProgramConstant> constants) = 0;
    /// Feeds input i from element i of the interleaved vertices, and switches the other inputs off.
    virtual void setVertexBuffer(GpuBuffer* buffer, std::span<const VertexElement> format = {}) = 0;

    /// While on, the back buffer takes what is drawn into one pixel only: a pass that nobody is to see then readies
    /// its programs and textures for the frame that shows it, at the cost of that pixel.
    virtual void setReadyingOnly(bool readying) = 0;

    virtual void clear(double red, double green, double blue, double alpha) = 0;
    virtual void drawTriangles(GpuBuffer& indices, std::size_t firstIndex, std::size_t numTriangles) = 0;
    /// The back buffer is finished, and goes to the screen when the frame ends.
    virtual void present() = 0;
    /// Waits until the GPU has done all that it was asked, for benchmarks.
    virtual void finish() = 0;
};

} // namespace zanderly::platform
