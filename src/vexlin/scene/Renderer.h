#pragma once

#include "base/Geometry.h"

namespace zanderly::vexlin {

class Device;
class Node;
class Renderable;

/// Draws the renderables of one kind. The device owns one of each.
class Renderer {
public:
    explicit Renderer(Device& device) : _device(device) {}
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    virtual void beginFrame() {}
    virtual void endFrame() {}

    /// Called at most once a pass for each renderable of this kind on a visible node. It may send events whose
    /// listeners change the scene; `node` is where the renderable hung when the call began.
    virtual void render(Renderable& renderable, const Node& node) = 0;

protected:
    Device& device() const { return _device; }

    /// Whether the bounds, placed by the node, reach into the screen; counts the renderable as visible if so.
    bool withinScreen(const Rect& bounds, const Node& node) const;

private:
    Device& _device;
};

} // namespace zanderly::vexlin
