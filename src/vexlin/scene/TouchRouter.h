#pragma once

#include "vexlin/scene/Node.h"

#include <functional>
#include <map>

namespace zanderly::vexlin {

/// Sends touches into the scene graph. A begin or a tap goes to the node under it and then up to the root, until a
/// listener cancels the touch point. Moves and the end go to the nodes that heard the begin, wherever the finger is.
class TouchRouter {
public:
    /// Which part of the scene a route may reach, by the node that a begin or a tap hits.
    using Part = std::function<bool(const Node& hit)>;

    /// Answers false if the touch concerned no node, or none of `part`: the hit node of a begin or a tap, or the node
    /// that a move's or an end's begin hit. Such a touch reaches no node.
    bool route(const platform::TouchEvent& touch, Node& root, const Part& part = {});

private:
    bool bubble(const platform::TouchEvent& touch, Node& root, const Part& part);
    bool follow(const platform::TouchEvent& touch, const Part& part);

    std::map<std::int32_t, std::vector<Ref<Node>>> _touchedNodes;
};

} // namespace zanderly::vexlin
