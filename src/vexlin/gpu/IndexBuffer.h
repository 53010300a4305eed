#pragma once

#include "base/Object.h"

#include <span>
#include <vector>

namespace zanderly::platform {
class GpuBuffer;
}

namespace zanderly::vexlin {

class Device;

/// Triangle indices on the GPU, with the copy that they are written to first and are restored from after a context
/// loss.
class IndexBuffer : public virtual Object {
public:
    static constexpr std::size_t MAX_SIZE = 32767;
    static constexpr std::size_t kIndicesPerQuad = 6;
    static constexpr std::size_t kVerticesPerQuad = 4;

    explicit IndexBuffer(Device& device);

    /// Starts anew with the pattern for consecutive quads: 0, 1, 2 and 1, 2, 3 of each four vertices.
    void setSize(std::size_t numIndices);

    /// Valid until the next `setSize` or `dispose`.
    std::span<std::uint16_t> data() { return _data; }

    void upload(std::size_t firstIndex, std::size_t count);
    /// Draws with the vertex buffer and the material that are bound, and counts that in the device's statistics.
    void drawTriangles(std::size_t firstIndex, std::size_t numTriangles) const;
    void dispose();

protected:
    void constructed() override;

private:
    void createOnGpu();

    Weak<Device> _device;
    Ref<platform::GpuBuffer> _buffer;
    std::vector<std::uint16_t> _data;
};

} // namespace zanderly::vexlin
