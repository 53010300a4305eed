/*
 * Draws one frame of the scene graph. `run` brackets the walk with the renderers' frame calls and
 * the batcher's reset and flush. It lets `record` flatten the graph into `_visits` and `_draws` if
 * root or version differ from the recorded ones, and `replay` then goes through the draws. When a
 * draw changes the version, `finishWalkFrom` completes the frame through the recursive `draw` and
 * its helpers. Both ways end in `render`, which keeps a renderable from being drawn twice under
 * one `_passNumber`.
 */
#include "vexlin/scene/RenderPass.h"

#include "vexlin/Device.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
namespace {

/// How far ahead of the child being drawn the next is fetched.
constexpr std::size_t kPrefetchedSiblings = 2;
/// How far ahead of the renderable being drawn from the recorded walk the next is fetched, with its node.
constexpr std::size_t kPrefetchedDraws = 8;

} // namespace

// A null renderer leaves its kind undrawn, since `run` and `render` test the slot before using it.
void RenderPass::setRenderer(RenderableType type, std::unique_ptr<Renderer> renderer) {
    _renderers[static_cast<std::size_t>(type)] = std::move(renderer);
}

void RenderPass::run(Node& root) {
    ++_passNumber;
    // `drawChildren` takes its entries off only on its normal way out, so a walk that an exception
    // cut short would leave some here.
    _waitingNodes.clear();
    _device.stats() = {};
    for (const auto& renderer : _renderers) {
        if (renderer)
            renderer->beginFrame();
    }
    _device.renderBatcher().resetBatching();
    // Comes before the version is compared, so that a change of version made in here already
    // counts for this pass.
    root.updateTransformation();
    if (!_isRecorded || _recordedRoot != &root || _recordedVersion != Node::drawingVersion())
        record(root);
    replay();
    for (const auto& renderer : _renderers) {
        if (renderer)
            renderer->endFrame();
    }
    // Stands after `endFrame`, so that whatever a renderer queues there is still flushed by this
    // pass.
    _device.renderBatcher().flushQueue();
}

void RenderPass::record(Node& root) {
    _visits.clear();
    _draws.clear();
    recordVisit(root, 0);
    _recordedRoot = &root;
    _recordedVersion = Node::drawingVersion();
    _isRecorded = true;
}

// The walk of `draw`, without drawing.
void RenderPass::recordVisit(Node& node, std::uint32_t parent) {
    // The visit is addressed by index throughout, because the recursion grows `_visits` and may
    // move its elements. With a root that has children A and B, and A1 below A, the visits are 0
    // root, 1 A, 2 A1, 3 B, and their ends are 4, 3, 3, 4. The end of a visit is thus the place of
    // its next sibling, or the end of its parent if it has none.
    const auto index = static_cast<std::uint32_t>(_visits.size());
    const auto firstDraw = static_cast<std::uint32_t>(_draws.size());
    _visits.push_back({&node, node.membersVersion(), parent, 0, firstDraw, firstDraw});
    if (node.isVisible()) {
        for (const Ref<Renderable>& renderable : node.renderables()) {
            if (renderable)
                _draws.push_back({renderable.get(), &node, index});
        }
        _visits[index].endDraw = static_cast<std::uint32_t>(_draws.size());
        for (const Ref<Node>& child : node.children())
            recordVisit(*child, index);
    }
    _visits[index].end = static_cast<std::uint32_t>(_visits.size());
}

void RenderPass::replay() {
    const std::uint64_t version = _recordedVersion;
    for (std::size_t i = 0; i < _draws.size(); ++i) {
        if (i + kPrefetchedDraws < _draws.size()) {
            const Draw& ahead = _draws[i + kPrefetchedDraws];
            // A renderable's fields that its renderer reads span two lines.
            __builtin_prefetch(ahead.renderable);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.renderable) + 64);
            ahead.node->prefetchDerived();
        }
        const Draw& next = _draws[i];
        render(*next.renderable, *next.node);
        // Compared after each draw, as any of them may run listeners. Draw `i` itself is done by
        // then, so the rest starts behind it. `_recordedVersion` keeps its old value, which makes
        // the next `run` record anew.
        if (Node::drawingVersion() != version)
            return finishWalkFrom(static_cast<std::uint32_t>(i));
    }
    _device.stats().visibleNodes += static_cast<int>(_visits.size());
}

// Goes on as `draw` would have after the draw: the visits before it and the lists around it are as recorded.
void RenderPass::finishWalkFrom(std::uint32_t draw) {
    const std::uint32_t reached = _draws[draw].visit;
    _device.stats().visibleNodes += static_cast<int>(reached) + 1;

    Node& node = *_visits[reached].node;
    const std::uint32_t version = _visits[reached].membersVersion;
    for (std::uint32_t i = draw + 1; i < _visits[reached].endDraw; ++i) {
        if (Renderable& renderable = *_draws[i].renderable;
            node.membersVersion() == version || renderable.isAttachedTo(node))
            render(renderable, node);
    }
    // The children are read from the graph as it is now, since a walk would not have copied this
    // list before the node's own renderables were through.
    drawChildren(node);

    // Climbs to the root and draws at each level the siblings still to come. If A1 (visit 2) in
    // the example of `recordVisit` made the change, nothing follows it below A. One level up, B is
    // found at A's end, 3, which is below the root's end, 4. Going from end to end skips the
    // subtrees, which `drawChild` walks afresh.
    for (std::uint32_t visit = reached; visit != 0;) {
        const Visit& parent = _visits[_visits[visit].parent];
        for (std::uint32_t sibling = _visits[visit].end; sibling < parent.end; sibling = _visits[sibling].end)
            drawChild(*_visits[sibling].node, *parent.node, parent.membersVersion);
        visit = _visits[visit].parent;
    }
}

void RenderPass::draw(Node& node) {
    ++_device.stats().visibleNodes;
    if (!node.isVisible())
        return;
    drawRenderables(node);
    drawChildren(node);
}

void RenderPass::drawRenderables(Node& node) {
    // One list serves all nodes, because a node is through with it before `drawChildren` goes
    // deeper.
    _waitingRenderables.clear();
    for (const Ref<Renderable>& renderable : node.renderables()) {
        if (renderable)
            _waitingRenderables.push_back(renderable.get());
    }
    const std::uint32_t version = node.membersVersion();
    for (Renderable* renderable : _waitingRenderables) {
        if (node.membersVersion() == version || renderable->isAttachedTo(node))
            render(*renderable, node);
    }
}

void RenderPass::drawChildren(Node& node) {
    // `_waitingNodes` is a stack shared by all levels of the recursion. Three children of the root
    // take places 0 to 2, and two grandchildren then take 3 and 4 until their level cuts the list
    // back to 3. Places are used instead of iterators, as deeper levels may reallocate the list.
    const std::size_t begin = _waitingNodes.size();
    for (const Ref<Node>& child : node.children())
        _waitingNodes.push_back(child.get());
    const std::size_t end = _waitingNodes.size();
    const std::uint32_t version = node.membersVersion();
    for (std::size_t i = begin; i < end; ++i) {
        if (i + kPrefetchedSiblings < end)
            _waitingNodes[i + kPrefetchedSiblings]->prefetch();
        drawChild(*_waitingNodes[i], node, version);
    }
    _waitingNodes.resize(begin);
}

void RenderPass::drawChild(Node& child, const Node& parent, std::uint32_t version) {
    // An unchanged version spares the look at the child's parent. After a change, a child that was
    // moved elsewhere is passed over here.
    if (parent.membersVersion() == version || child.isChildOf(parent))
        draw(child);
}

void RenderPass::render(Renderable& renderable, const Node& node) {
    const auto& renderer = _renderers[static_cast<std::size_t>(renderable.typeId())];
    // The mark is set before the call, so that a renderable which a listener hangs on a later node
    // is not drawn there again. Passes count from 1, so the initial 0 of a new renderable does not
    // pass for drawn.
    if (renderer && std::exchange(renderable._lastPass, _passNumber) != _passNumber)
        renderer->render(renderable, node);
}

} // namespace zanderly::vexlin
