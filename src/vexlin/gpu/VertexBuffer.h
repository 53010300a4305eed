#pragma once

#include "base/Object.h"
#include "platform/gpu/GpuTypes.h"

#include <span>
#include <vector>

namespace zanderly::platform {
class GpuBuffer;
}

namespace zanderly::vexlin {

class Device;

using platform::VertexElement;

/// Interleaved vertices on the GPU, with the copy that they are written to first and are restored from after a context
/// loss.
class VertexBuffer : public virtual Object {
public:
    static constexpr std::size_t MAX_SIZE = 32767;

    explicit VertexBuffer(Device& device);

    /// Starts anew with vertices that are all zero. Element i feeds input i of the vertex program.
    void setSize(std::size_t numVertices, std::vector<VertexElement> format);
    std::size_t numVertices() const { return _numVertices; }

    /// The copy, as a struct that matches the format; valid until the next `setSize` or `dispose`.
    template <class Layout>
    std::span<Layout> data() {
        return {reinterpret_cast<Layout*>(_data.data()), _data.size() / sizeof(Layout)};
    }

    void upload(std::size_t firstVertex, std::size_t count);
    void bind() const;
    void unbind() const;
    void dispose();

protected:
    void constructed() override;

private:
    void createOnGpu();

    Weak<Device> _device;
    Ref<platform::GpuBuffer> _buffer;
    std::size_t _numVertices = 0;
    std::size_t _data32PerVertex = 0;
    std::vector<VertexElement> _format;
    std::vector<std::uint8_t> _data;
};

} // namespace zanderly::vexlin
