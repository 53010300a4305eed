/*
 * Compares two ways to put the same 2000 moving sprites on the screen, and times the ordering of a
 * layer's children apart from drawing. One way goes through scene nodes and the renderer, the
 * other writes the vertices itself and issues a single draw call, which gives a floor for the
 * first. Both take their positions from the same pure function of sprite and frame, so they draw
 * the same picture and their times can be set side by side.
 */
#include "platform/gpu/GpuContext.h"
#include "support/TestRenderer.h"
#include "vexlin/gpu/IndexBuffer.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/gpu/VertexBuffer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace zanderly {
namespace {

using namespace vexlin;

constexpr platform::WindowSize kScreen{1280, 720};
constexpr int kSprites = 2000;
constexpr int kSide = 48;

/// What both benchmarks draw, and where it is in each frame.
struct Field {
    // The remainders keep the whole sprite on the screen: x stays below 1280 - 48 = 1232 and y
    // below 672. Sprite 1 in frame 1 is at ((613 + 2) % 1232, (389 + 1) % 672) = (615, 390). A
    // sprite moves one to three pixels across and one down each frame, then wraps.
    static Point placeOf(int sprite, int frame) {
        return {static_cast<double>((sprite * 613 + frame * (1 + sprite % 3)) % (kScreen.width - kSide)),
                static_cast<double>((sprite * 389 + frame) % (kScreen.height - kSide))};
    }

    // The members are initialized in this order and each needs the ones above it, so they must not
    // be rearranged.
    TestPlatform platform{{.size = kScreen, .realPixels = true}};
    TestRenderer renderer{platform};
    Device& device = *renderer.device;
    Material& material = device.materialMgr().materialBasicAlphaDefault();
    Ref<TextureResource> texture =
        device.textureMgr().createTextureBitmapData(1, platform::Bitmap(kSide, kSide, 0xC0806040));
};

void throughTheSceneGraph(benchmark::State& state) {
    Field field;
    std::vector<Ref<Node>> nodes;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const auto image = make<Image>(field.material);
        image->setTextureResource(field.texture);
        image->setShapeRect(0, 0, kSide, kSide);
        nodes.push_back(field.renderer.show(*image));
    }

    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ++frame;
        for (int sprite = 0; sprite < kSprites; ++sprite)
            nodes[sprite]->setPosition(Field::placeOf(sprite, frame));
        field.renderer.render();
        // Waits until the GPU is done, so that the real time measured includes the drawing and not
        // just the queueing of commands.
        field.device.context().finish();
    }
}

void inOneDrawCall(benchmark::State& state) {
    Field field;
    const auto indices = make<IndexBuffer>(field.device);
    indices->setSize(kSprites * IndexBuffer::kIndicesPerQuad);
    const auto vertices = make<VertexBuffer>(field.device);
    // Two, two and one floats match the five values written for each vertex below: position,
    // texture coordinates and a constant 1.
    vertices->setSize(kSprites * IndexBuffer::kVerticesPerQuad,
                      {VertexElement::Float2, VertexElement::Float2, VertexElement::Float1});
    // Bound once for all frames, as nothing else draws in this benchmark.
    vertices->bind();
    field.material.bind(field.device, *field.texture);

    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ++frame;
        auto vertex = vertices->data<Vertex>().begin();
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            const Point place = Field::placeOf(sprite, frame);
            // The corner serves both as texture coordinate and as offset: a sprite at (615, 390)
            // gets (615, 390), (615, 438), (663, 390) and (663, 438).
            for (const auto& [u, v] : {std::pair{0.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, {1.f, 1.f}})
                *vertex++ = {static_cast<float>(place.x) + u * kSide, static_cast<float>(place.y) + v * kSide, u, v, 1};
        }
        field.device.clear();
        vertices->upload(0, vertices->numVertices());
        indices->drawTriangles(0, kSprites * 2);
        field.device.context().finish();
    }
}

void sortingAFreshLayer(benchmark::State& state) {
    const auto layer = make<Node>();
    layer->setSortingEnabled(true);
    for (int child = 0; child < state.range(); ++child)
        layer->addChild(*make<Node>());

    // Default-seeded, so every run sorts the same sequence. With 20,000 children and 4000 possible
    // values, equal positions are certain.
    std::minstd_rand random;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const Ref<Node>& child : layer->children())
            child->setY(static_cast<double>(random() % 4000));
        layer->updateTransformation();
    }
}

BENCHMARK(throughTheSceneGraph)->Name("sprites/2000")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(inOneDrawCall)->Name("sprites/floor")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sortingAFreshLayer)->Name("sprites/sort")->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
