/*
 * Keeps triangle indices in main memory and mirrors them to a GPU buffer. Sizing fills the copy
 * with the quad pattern and creates the GPU side; the device's restore signal runs that creation
 * again from the copy, with whatever was written to it since. While there is no GPU buffer,
 * uploading and drawing do nothing.
 */
#include "vexlin/gpu/IndexBuffer.h"

#include "platform/gpu/GpuContext.h"
#include "vexlin/Device.h"

namespace zanderly::vexlin {
namespace {

constexpr std::size_t kQuadPattern[IndexBuffer::kIndicesPerQuad] = {0, 1, 2, 1, 2, 3};

} // namespace

IndexBuffer::IndexBuffer(Device& device) : _device(device) {}

void IndexBuffer::constructed() {
    Object::constructed();
    _device->restoreBuffers.add(this, &IndexBuffer::createOnGpu);
}

void IndexBuffer::setSize(std::size_t numIndices) {
    _data.assign(numIndices, 0);
    std::size_t next = 0;
    // Indices beyond the last whole quad stay 0. `MAX_SIZE` holds 5461 quads and one spare index,
    // and the highest vertex number is 21843, well within 16 bits.
    for (std::size_t quad = 0; quad < numIndices / kIndicesPerQuad; ++quad) {
        for (const std::size_t corner : kQuadPattern)
            _data[next++] = static_cast<std::uint16_t>(quad * kVerticesPerQuad + corner);
    }
    createOnGpu();
}

void IndexBuffer::createOnGpu() {
    // After `dispose` the copy is empty, so a restored context gets no buffer for it.
    const bool isWanted = !_data.empty() && _device->isContextValid();
    _buffer = isWanted ? _device->context().createIndexBuffer(data().size_bytes()) : nullptr;
    upload(0, _data.size());
}

void IndexBuffer::upload(std::size_t firstIndex, std::size_t count) {
    // The context counts in bytes and the callers in indices, so index 6 starts at byte 12.
    if (_buffer)
        _buffer->upload(firstIndex * sizeof(std::uint16_t), std::as_bytes(data().subspan(firstIndex, count)));
}

void IndexBuffer::drawTriangles(std::size_t firstIndex, std::size_t numTriangles) const {
    if (!_buffer)
        return;
    _device->context().drawTriangles(*_buffer, firstIndex, numTriangles);
    Stats& stats = _device->stats();
    stats.drawnTriangles += static_cast<int>(numTriangles);
    ++stats.drawCalls;
}

void IndexBuffer::dispose() {
    _buffer.reset();
    // Assigning a new vector gives the memory back, which `clear` would not do.
    _data = std::vector<std::uint16_t>();
}

} // namespace zanderly::vexlin
