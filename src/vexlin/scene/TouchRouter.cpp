/*
 * Delivers touches to nodes. `bubble` finds the node for a begin or a tap, climbs from there, and
 * notes in `_touchedNodes` who heard a begin; `follow` looks up that list by touch point for the
 * other events.
 */
#include "vexlin/scene/TouchRouter.h"

#include "platform/InputEvents.h"

namespace zanderly::vexlin {

bool TouchRouter::route(const platform::TouchEvent& touch, Node& root, const Part& part) {
    const bool looksForNode = touch.type() == events::kTouchBegin || touch.type() == events::kTouchTap;
    return looksForNode ? bubble(touch, root, part) : follow(touch, part);
}

bool TouchRouter::bubble(const platform::TouchEvent& touch, Node& root, const Part& part) {
    const Ref<Node> hit = root.getHitNode(touch.position.x, touch.position.y);
    if (hit && part && !part(*hit))
        return false;
    for (Ref<Node> node = hit; node && !touch.isTouchPointCanceled; node = node->parent()) {
        // Noted before the dispatch, so a node whose listener cancels the touch point still gets
        // the moves.
        if (touch.type() == events::kTouchBegin)
            _touchedNodes[touch.touchPointId].push_back(node);
        node->dispatch(touch.type(), touch);
    }
    return static_cast<bool>(hit);
}

bool TouchRouter::follow(const platform::TouchEvent& touch, const Part& part) {
    const auto found = _touchedNodes.find(touch.touchPointId);
    // The front of the list is the node that was hit. A refused end leaves the entry for a route
    // with another part.
    if (found == _touchedNodes.end() || (part && !found->second.empty() && !part(*found->second.front())))
        return false;
    // A copy, because the entry is erased before the dispatch and listeners may route further
    // touches.
    const std::vector<Ref<Node>> nodes = found->second;
    if (touch.type() == events::kTouchEnd)
        _touchedNodes.erase(found);
    for (const Ref<Node>& node : nodes)
        node->dispatch(touch.type(), touch);
    return true;
}

} // namespace zanderly::vexlin
