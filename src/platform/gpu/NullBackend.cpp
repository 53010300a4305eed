/*
 * Fulfils the GPU interfaces without touching a graphics library, so that code above them runs
 * with no picture. The backend hands out contexts, and these hand out empty textures, buffers and
 * programs, whatever the arguments. The one state kept is whether a context is still valid.
 */
#include "platform/gpu/GpuBackend.h"
#include "platform/image/Bitmap.h"

namespace zanderly::platform {
namespace {

struct NullTexture final : GpuTexture {
    void upload(const Bitmap&) override {}
    void upload(const TextureContainer&) override {}
    void dispose() override {}
};

struct NullBuffer final : GpuBuffer {
    void upload(std::size_t, std::span<const std::byte>) override {}
};

class NullContext final : public GpuContext {
public:
    bool isValid() const override { return _isValid; }
    // Never reversed: a disposed context stays lost, and `Gpu` gets a valid one by asking the
    // backend again, so loss and renewal run their usual course.
    void dispose() override { _isValid = false; }

    Ref<GpuTexture> createTexture() override { return make<NullTexture>(); }
    Ref<GpuBuffer> createVertexBuffer(std::size_t) override { return make<NullBuffer>(); }
    Ref<GpuBuffer> createIndexBuffer(std::size_t) override { return make<NullBuffer>(); }
    // Neither source is looked at, so code that would not compile elsewhere raises no error here.
    Ref<GpuProgram> createProgram(std::string_view, std::string_view) override { return make<GpuProgram>(); }

    void configureBackBuffer(int, int) override {}
    void setRenderTarget(GpuTexture*) override {}
    void setTextureAt(int, GpuTexture*, Sampling) override {}
    void setProgram(GpuProgram*) override {}
    void setBlendFactors(BlendFactor, BlendFactor) override {}
    void setVertexConstants(std::span<const ProgramConstant>) override {}
    void setFragmentConstants(std::span<const ProgramConstant>) override {}
    void setVertexBuffer(GpuBuffer*, std::span<const VertexElement>) override {}
    void setReadyingOnly(bool) override {}
    void clear(double, double, double, double) override {}
    void drawTriangles(GpuBuffer&, std::size_t, std::size_t) override {}
    void present() override {}
    void finish() override {}

private:
    bool _isValid = true;
};

struct NullBackend final : GpuBackend {
    Ref<GpuContext> createContext() override { return make<NullContext>(); }
    void setOverlay(const Overlay&) override {}
    void compose(int, int, std::uint32_t) override {}
    // Being empty, it makes `Gpu::screenshot` start from a bitmap in the stage colour and draw the
    // overlay over that.
    Bitmap readScene() override { return {}; }
    void setFillingPixels(bool) override {}
};

} // namespace

std::unique_ptr<GpuBackend> makeNullBackend() {
    return std::make_unique<NullBackend>();
}

} // namespace zanderly::platform
