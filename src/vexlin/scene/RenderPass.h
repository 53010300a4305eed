#pragma once

#include "vexlin/scene/Renderable.h"
#include "vexlin/scene/Renderer.h"

#include <array>
#include <memory>

namespace zanderly::vexlin {

/// Walks the scene graph depth first and hands each renderable to the renderer of its kind.
///
/// The walk is recorded as a flat list of what it meets, and replayed from that list while no node reports a change
/// (`Node::drawingVersion`), so that a frame reads only the renderables and their nodes, not every node's lists.
///
/// Clip events run whole scripts in the middle of the walk. At the first change that one makes, the pass goes on as a
/// walk of the graph itself: over a copy of each node's lists, passing over what has been taken out meanwhile, and
/// meeting no renderable twice. The lists that it is in the middle of are the recorded ones, which are what such a
/// walk would have copied.
class RenderPass {
public:
    explicit RenderPass(Device& device) : _device(device) {}

    void setRenderer(RenderableType type, std::unique_ptr<Renderer> renderer);
    void run(Node& root);

private:
    /// A node that the walk reaches, in the order reached; an invisible one holds nothing.
    struct Visit {
        Node* node;
        std::uint32_t membersVersion;
        /// The visit of the parent, or the visit itself at the root.
        std::uint32_t parent;
        /// Where the visits below it end.
        std::uint32_t end;
        /// Its own renderables among the draws.
        std::uint32_t firstDraw;
        std::uint32_t endDraw;
    };

    struct Draw {
        Renderable* renderable;
        Node* node;
        std::uint32_t visit;
    };

    void record(Node& root);
    void recordVisit(Node& node, std::uint32_t parent);
    void replay();
    void finishWalkFrom(std::uint32_t draw);

    void draw(Node& node);
    void drawRenderables(Node& node);
    void drawChildren(Node& node);
    void drawChild(Node& child, const Node& parent, std::uint32_t version);
    void render(Renderable& renderable, const Node& node);

    Device& _device;
    std::array<std::unique_ptr<Renderer>, kNumRenderableTypes> _renderers;
    std::uint32_t _passNumber = 0;

    // The recorded walk. It need not own, since whatever leaves the scene changes the version that it was made at.
    std::vector<Visit> _visits;
    std::vector<Draw> _draws;
    const Node* _recordedRoot = nullptr;
    std::uint64_t _recordedVersion = 0;
    bool _isRecorded = false;

    // The copies of the walk over the graph, which need not own, since nothing is freed before the turn ends.
    std::vector<Node*> _waitingNodes;
    std::vector<Renderable*> _waitingRenderables;
};

} // namespace zanderly::vexlin
