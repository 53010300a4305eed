#pragma once

#include "base/Object.h"

#include <span>
#include <vector>

namespace zanderly::vexlin {

class Device;
class IndexBuffer;
class Material;
class TextureResource;
class VertexBuffer;

/// A vertex of batched geometry, placed in pixels of the back buffer.
struct Vertex {
    float x;
    float y;
    float u;
    float v;
    float alpha;
};

/// Collects the geometry of a render pass in two shared buffers, one for quads and one for free triangles, and draws
/// it in the order of queueing, with one call for each run of equal buffer, material and texture. A run keeps its
/// material and texture alive, reads the material's constants only when it is drawn, and is left out if the texture is
/// not loaded by then. A full buffer is drawn and begun anew; only one append that can never fit throws.
class RenderBatcher {
public:
    explicit RenderBatcher(Device& device) : _device(device) {}

    /// Makes the buffers, once there is a context.
    void init();

    /// Room for four vertices a quad, to be filled before the next call. The second and third vertex of a quad end
    /// its diagonal: top left, bottom left, top right, bottom right will do.
    std::span<Vertex> queueQuads(Material& material, TextureResource& texture, std::size_t numQuads);

    /// Room for the vertices of triangles, to be filled before the next call. The indices count from the first of them.
    std::span<Vertex> queueTriangles(Material& material, TextureResource& texture, std::size_t numVertices,
                                     std::span<const std::uint32_t> indices);

    /// Draws what is queued and starts afresh. A renderer that draws from buffers of its own calls this first.
    void flushQueue();
    /// Drops what is queued.
    void resetBatching();

private:
    struct Buffer {
        void create(Device& device);
        void upload(bool withIndices) const;

        Ref<VertexBuffer> vertexBuffer;
        Ref<IndexBuffer> indexBuffer;
        std::span<Vertex> vertices;
        std::size_t numVertices = 0;
        std::size_t numIndices = 0;
    };

    struct Batch {
        Buffer* buffer;
        Ref<Material> material;
        Ref<TextureResource> texture;
        std::size_t firstIndex;
        std::size_t numIndices;
    };

    std::span<Vertex> queue(Buffer& buffer, Material& material, TextureResource& texture, std::size_t numVertices,
                            std::size_t numIndices);
    void makeRoom(std::size_t numVertices, std::size_t numIndices);

    Device& _device;
    Buffer _quadBuffer;
    Buffer _unorderedBuffer;
    std::vector<Batch> _renderQueue;
};

} // namespace zanderly::vexlin
