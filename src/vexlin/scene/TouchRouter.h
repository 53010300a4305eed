#pragma once

#include "vexlin/scene/Node.h"

#include <map>

namespace zanderly::vexlin {

/// Sends touches into the scene graph. A begin or a tap goes to the node under it and then up to the root, until a
/// listener cancels the touch point. Moves and the end go to the nodes that heard the begin, wherever the finger is.
class TouchRouter {
public:
    /// Answers false if the touch concerned no node.
    bool route(const platform::TouchEvent& touch, Node& root);

private:
    bool bubble(const platform::TouchEvent& touch, Node& root);
    bool follow(const platform::TouchEvent& touch);

    std::map<std::int32_t, std::vector<Ref<Node>>> _touchedNodes;
};

} // namespace zanderly::vexlin
