#include "vexlin/scene/RenderPass.h"

#include "vexlin/Device.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
namespace {

/// How far ahead of the child being drawn the next is fetched.
constexpr std::size_t kPrefetchedSiblings = 2;

} // namespace

void RenderPass::setRenderer(RenderableType type, std::unique_ptr<Renderer> renderer) {
    _renderers[static_cast<std::size_t>(type)] = std::move(renderer);
}

void RenderPass::run(Node& root) {
    ++_passNumber;
    _waitingNodes.clear();
    _device.stats() = {};
    for (const auto& renderer : _renderers) {
        if (renderer)
            renderer->beginFrame();
    }
    _device.renderBatcher().resetBatching();
    root.updateTransformation();
    draw(root);
    for (const auto& renderer : _renderers) {
        if (renderer)
            renderer->endFrame();
    }
    _device.renderBatcher().flushQueue();
}

void RenderPass::draw(Node& node) {
    ++_device.stats().visibleNodes;
    if (!node.isVisible())
        return;
    drawRenderables(node);
    drawChildren(node);
}

void RenderPass::drawRenderables(Node& node) {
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
    const std::size_t begin = _waitingNodes.size();
    for (const Ref<Node>& child : node.children())
        _waitingNodes.push_back(child.get());
    const std::size_t end = _waitingNodes.size();
    const std::uint32_t version = node.membersVersion();
    for (std::size_t i = begin; i < end; ++i) {
        if (i + kPrefetchedSiblings < end)
            _waitingNodes[i + kPrefetchedSiblings]->prefetch();
        if (Node& child = *_waitingNodes[i]; node.membersVersion() == version || child.isChildOf(node))
            draw(child);
    }
    _waitingNodes.resize(begin);
}

void RenderPass::render(Renderable& renderable, const Node& node) {
    const auto& renderer = _renderers[static_cast<std::size_t>(renderable.typeId())];
    if (renderer && std::exchange(renderable._lastPass, _passNumber) != _passNumber)
        renderer->render(renderable, node);
}

} // namespace zanderly::vexlin
