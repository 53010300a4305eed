#pragma once

#include "base/Geometry.h"
#include "vexlin/Notifier.h"

namespace zanderly::vexlin {

class Hitmask;
class Node;

/// The kinds of renderable; each has its renderer in the device.
enum class RenderableType : std::uint8_t { Audible, Clip, Image, Text, DebugSprite, Shape, Particles, NativeText };
inline constexpr std::size_t kNumRenderableTypes = static_cast<std::size_t>(RenderableType::NativeText) + 1;

/// The base of everything that is drawn, or heard, at a node.
class Renderable : public Notifier {
public:
    RenderableType typeId() const { return _typeId; }

    /// The node it is attached to, if any.
    Ref<Node> node() const { return _node.lock(); }
    bool isAttachedTo(const Node& node) const { return _node == &node; }

    /// What it covers in its node's own, unscaled space.
    virtual Rect getBounds() { return {}; }
    /// The outline that touches are tested against; without one it is never hit.
    virtual Hitmask* getHitmask() { return nullptr; }

protected:
    explicit Renderable(RenderableType typeId) : _typeId(typeId) {}

private:
    friend class Node;
    friend class RenderPass;

    Weak<Node> _node;
    /// The number of the last render pass that met it.
    std::uint32_t _lastPass = 0;
    RenderableType _typeId;
};

} // namespace zanderly::vexlin
