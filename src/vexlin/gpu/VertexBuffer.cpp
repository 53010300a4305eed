/*
 * Holds vertices as plain bytes in memory and mirrors them to a GPU buffer. `setSize` fixes the
 * stride and makes the buffer, the caller writes through `data` and then sends the changed range
 * with `upload`. When the device restores its buffers, `createOnGpu` runs again and sends the
 * whole copy, so changes that were never uploaded go along too.
 */
#include "vexlin/gpu/VertexBuffer.h"

#include "platform/gpu/GpuContext.h"
#include "vexlin/Device.h"

namespace zanderly::vexlin {
namespace {

constexpr std::size_t kBytesPerWord = 4;

} // namespace

VertexBuffer::VertexBuffer(Device& device) : _device(device) {}

void VertexBuffer::constructed() {
    Object::constructed();
    _device->restoreBuffers.add(this, &VertexBuffer::createOnGpu);
}

void VertexBuffer::setSize(std::size_t numVertices, std::vector<VertexElement> format) {
    _numVertices = numVertices;
    _format = std::move(format);
    _data32PerVertex = 0;
    for (const VertexElement element : _format)
        _data32PerVertex += wordsOf(element);
    _data.assign(numVertices * _data32PerVertex * kBytesPerWord, 0);
    createOnGpu();
}

// With no data or no valid context the buffer stays null and `upload` does nothing; the copy is
// kept for a later restore.
void VertexBuffer::createOnGpu() {
    const bool isWanted = !_data.empty() && _device->isContextValid();
    _buffer = isWanted ? _device->context().createVertexBuffer(_data.size()) : nullptr;
    upload(0, _numVertices);
}

// Counts in vertices, not bytes: with 5 words per vertex the stride is 20, so `upload(4, 4)` sends
// 80 bytes from offset 80.
void VertexBuffer::upload(std::size_t firstVertex, std::size_t count) {
    const std::size_t stride = _data32PerVertex * kBytesPerWord;
    if (_buffer)
        _buffer->upload(firstVertex * stride,
                        std::as_bytes(std::span(_data).subspan(firstVertex * stride, count * stride)));
}

void VertexBuffer::bind() const {
    _device->context().setVertexBuffer(_buffer.get(), _format);
}

void VertexBuffer::unbind() const {
    _device->context().setVertexBuffer(nullptr);
}

void VertexBuffer::dispose() {
    _buffer.reset();
    // The empty copy also keeps a later restore from making the buffer again. Assigning a new
    // vector gives up the memory, which `clear` would not.
    _data = std::vector<std::uint8_t>();
    _numVertices = 0;
}

} // namespace zanderly::vexlin
