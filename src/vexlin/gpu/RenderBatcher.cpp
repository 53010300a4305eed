/*
 * Gathers vertices and indices in main memory and sends them to the GPU in one go. Both kinds of
 * geometry pass through `queue`, which makes room, extends the last batch or opens another, and
 * hands out the vertices to fill in. A flush uploads the used part of both buffers, draws the
 * batches in order and resets the counters. Since a flush can happen inside any append, positions
 * in a buffer hold only until the next one.
 */
#include "vexlin/gpu/RenderBatcher.h"

#include "vexlin/gpu/IndexBuffer.h"
#include "vexlin/gpu/VertexBuffer.h"
#include "vexlin/materials/Material.h"
#include "vexlin/textures/TextureResource.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::vexlin {
namespace {

// The index limit is exclusive: 5461 quads need 32766 indices and pass, while 32767 indices do
// not.
bool fits(std::size_t numVertices, std::size_t numIndices) {
    return numVertices <= VertexBuffer::MAX_SIZE && numIndices < IndexBuffer::MAX_SIZE;
}

} // namespace

void RenderBatcher::Buffer::create(Device& device) {
    indexBuffer = make<IndexBuffer>(device);
    // This also writes the quad pattern and uploads it, so the quad buffer's indices are ready for
    // good. The other buffer overwrites them.
    indexBuffer->setSize(IndexBuffer::MAX_SIZE);
    vertexBuffer = make<VertexBuffer>(device);
    // The elements must match the layout of `Vertex`: x and y, u and v, then alpha.
    vertexBuffer->setSize(VertexBuffer::MAX_SIZE,
                          {VertexElement::Float2, VertexElement::Float2, VertexElement::Float1});
    // Taken after `setSize`, which settles the memory that this span points into.
    vertices = vertexBuffer->data<Vertex>();
}

void RenderBatcher::Buffer::upload(bool withIndices) const {
    if (numIndices == 0)
        return;
    vertexBuffer->upload(0, numVertices);
    if (withIndices)
        indexBuffer->upload(0, numIndices);
}

void RenderBatcher::init() {
    _quadBuffer.create(_device);
    _unorderedBuffer.create(_device);
}

std::span<Vertex> RenderBatcher::queueQuads(Material& material, TextureResource& texture, std::size_t numQuads) {
    return queue(_quadBuffer, material, texture, numQuads * IndexBuffer::kVerticesPerQuad,
                 numQuads * IndexBuffer::kIndicesPerQuad);
}

std::span<Vertex> RenderBatcher::queueTriangles(Material& material, TextureResource& texture, std::size_t numVertices,
                                                std::span<const std::uint32_t> indices) {
    Buffer& buffer = _unorderedBuffer;
    const std::span<Vertex> vertices = queue(buffer, material, texture, numVertices, indices.size());
    // Worked out after `queue`, which may have flushed and begun again at 0. With 10 vertices
    // queued before, the indices 0, 1, 2 become 10, 11, 12.
    const std::size_t firstVertex = buffer.numVertices - numVertices;
    std::ranges::transform(indices, buffer.indexBuffer->data().subspan(buffer.numIndices - indices.size()).begin(),
                           [=](std::uint32_t index) { return static_cast<std::uint16_t>(firstVertex + index); });
    return vertices;
}

std::span<Vertex> RenderBatcher::queue(Buffer& buffer, Material& material, TextureResource& texture,
                                       std::size_t numVertices, std::size_t numIndices) {
    // Must come before the look at the last batch, because a flush empties the render queue.
    if (!fits(buffer.numVertices + numVertices, buffer.numIndices + numIndices))
        makeRoom(numVertices, numIndices);

    const Batch* open = _renderQueue.empty() ? nullptr : &_renderQueue.back();
    // Only the last batch can grow, which keeps its indices in one stretch and the drawing in
    // order. Quads, triangles and quads again make three batches, even with one material and
    // texture.
    if (!open || open->buffer != &buffer || open->material != &material || open->texture != &texture)
        _renderQueue.push_back({&buffer, material, texture, buffer.numIndices, 0});
    _renderQueue.back().numIndices += numIndices;

    const std::span<Vertex> room = buffer.vertices.subspan(buffer.numVertices, numVertices);
    buffer.numVertices += numVertices;
    buffer.numIndices += numIndices;
    return room;
}

void RenderBatcher::makeRoom(std::size_t numVertices, std::size_t numIndices) {
    // Tested against an empty buffer and before the flush, so a refused append leaves the queue
    // untouched.
    if (!fits(numVertices, numIndices))
        throw std::length_error("Too many triangles in batch.");
    flushQueue();
}

void RenderBatcher::flushQueue() {
    // Quad indices are the same whatever is queued, so only the vertices go up.
    _quadBuffer.upload(false);
    _unorderedBuffer.upload(true);

    const Buffer* bound = nullptr;
    for (const Batch& batch : _renderQueue) {
        // A batch left out still took up its part of the buffer, and the later ones keep their own
        // `firstIndex`.
        if (!batch.texture->isLoaded() || batch.numIndices == 0)
            continue;
        // `std::exchange` answers the buffer bound before, so consecutive batches from one buffer
        // bind it once.
        if (std::exchange(bound, batch.buffer) != batch.buffer)
            bound->vertexBuffer->bind();
        batch.material->bind(_device, *batch.texture);
        bound->indexBuffer->drawTriangles(batch.firstIndex, batch.numIndices / 3);
    }
    resetBatching();
}

// Only the counters go back to 0; the contents stay, and with them the quad pattern. Clearing the
// queue lets go of the materials and textures.
void RenderBatcher::resetBatching() {
    _renderQueue.clear();
    for (Buffer* buffer : {&_quadBuffer, &_unorderedBuffer}) {
        buffer->numVertices = 0;
        buffer->numIndices = 0;
    }
}

} // namespace zanderly::vexlin
