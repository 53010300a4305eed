/*
 * Gathers the clips of several asset views on one node and passes touches on that node to the
 * object. A view that is added gets the group as its node owner, and its setupClip then calls back
 * into addClip or removeClip. The order of the members is the drawing order, with the first on
 * top. A shifted clip moves to a sibling node, which the group has to move, fade and detach
 * itself.
 */
#include "views/objects/AssetViewGroup.h"

#include "shell/G.h"
#include "vexlin/clips/Clip.h"
#include "views/animation/AnimationFx.h"
#include "world/Clips.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

#include <algorithm>

namespace zanderly::views {

AssetViewGroup::AssetViewGroup(world::WorldObject& object, vexlin::Node& parent, Point position) : _object(object) {
    _node->setPosition(position);
    parent.addChild(*_node);
}

void AssetViewGroup::constructed() {
    Object::constructed();
    listenOn(*_node);
}

void AssetViewGroup::listenOn(vexlin::Node& node) {
    node.addListener(vexlin::events::kTouchBegin, this, [this] {
        if (_object)
            G::objects->pressed.dispatch(*_object);
    });
    node.addListener(vexlin::events::kTouchTap, this, &AssetViewGroup::handleTap);
}

void AssetViewGroup::handleTap(const platform::TouchEvent& touch) {
    if (_object)
        _object->onClick(touch);
}

void AssetViewGroup::add(AssetView& view, bool inFront) {
    _members.insert(inFront ? _members.begin() : _members.end(), {view});
    // The member is already in the list and the owner is set before setupClip, since that may call
    // addClip, which ignores views that it can't find.
    view.setNodeOwner(*this);
    view.setupClip();
}

void AssetViewGroup::remove(AssetView& view) {
    if (const auto member = find(view); member != _members.end()) {
        // The effect ends while the member can still be found; after the erase setFx would do
        // nothing.
        setFx(view, nullptr);
        detach(*member);
        _members.erase(member);
    }
}

void AssetViewGroup::update(Point position) {
    const Point before = _node->position();
    _node->setPosition(position);
    // Separate nodes move by the same step and so keep their shift: when the group goes from (10,
    // 10) to (15, 10), one at (12, 13) goes to (17, 13).
    for (const Member& member : _members)
        if (member.separateNode)
            member.separateNode->setPosition(member.separateNode->position() + _node->position() - before);
}

void AssetViewGroup::setAlpha(double alpha) {
    _node->setAlpha(alpha);
    for (const Member& member : _members) {
        if (member.separateNode)
            member.separateNode->setAlpha(alpha);
        member.view->setRequireAlpha(alpha < 1);
    }
}

void AssetViewGroup::destroy() {
    endSubscriptions();
    // Each pass erases the last member, which ends the loop.
    while (!_members.empty())
        remove(*_members.back().view);
    _node->detachFromParent();
}

std::vector<AssetViewGroup::Member>::iterator AssetViewGroup::find(const AnimationViewBase& view) {
    return std::ranges::find_if(_members, [&view](const Member& member) { return member.view.get() == &view; });
}

void AssetViewGroup::detach(Member& member) {
    const Ref<vexlin::Clip> clip = std::exchange(member.clip, nullptr);
    if (const Ref<vexlin::Node> separate = std::exchange(member.separateNode, nullptr)) {
        separate->removeRenderables();
        separate->detachFromParent();
    } else if (clip) {
        _node->removeRenderable(*clip);
    }
}

void AssetViewGroup::addClip(AnimationViewBase& view, vexlin::Clip& clip) {
    const auto added = find(view);
    // A clip already on the shared node stays as it is. One on a separate node goes on, and is
    // brought back to the shared node.
    if (added == _members.end() || (added->clip == &clip && !added->separateNode))
        return;
    detach(*added);
    added->clip = clip;
    // Only the clips are laid anew: the node may also carry sounds.
    for (auto member = _members.rbegin(); member != _members.rend(); ++member) {
        if (!member->clip || member->separateNode)
            continue;
        if (member->clip->isAttachedTo(*_node))
            _node->removeRenderable(*member->clip);
        // The walk runs from the last member to the first, so members A, B, C are added as C, B, A
        // and A is drawn on top.
        _node->addRenderable(*member->clip);
    }
}

void AssetViewGroup::removeClip(AnimationViewBase& view, vexlin::Clip&) {
    setFx(view, nullptr);
    if (const auto member = find(view); member != _members.end())
        detach(*member);
}

void AssetViewGroup::offset(AnimationViewBase& view, Point by) {
    const auto member = find(view);
    if (member == _members.end() || !view.getClip())
        return;
    // No shift, or no parent to hold a sibling node, puts the clip on the shared node.
    if (by == Point{} || !_node->parent())
        return addClip(view, *view.getClip());
    if (!member->separateNode) {
        detach(*member);
        member->clip = view.getClip();
        member->separateNode = world::addNode(*_node->parent(), *member->clip);
        // The new node is a sibling and not a child, so it inherits neither the alpha nor the
        // touch listeners of the group's node.
        member->separateNode->setAlpha(_node->alpha());
        listenOn(*member->separateNode);
    }
    // Measured from the group's node, so a second call replaces the shift instead of adding to it.
    member->separateNode->setPosition(_node->position() + by);
}

void AssetViewGroup::setFx(AnimationViewBase& view, const Ref<vexlin::Clip>& clip) {
    const auto member = find(view);
    if (member == _members.end())
        return;
    if (member->fx)
        member->fx->disable();
    // The effect starts on the node that holds the clip at this moment.
    member->fx = clip ? AnimationFx::start(member->separateNode ? *member->separateNode : *_node, *clip) : nullptr;
}

} // namespace zanderly::views
