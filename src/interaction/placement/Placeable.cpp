/*
 * Shows the ghost of a thing that is being placed and moves it with the pointer. constructed
 * builds views and components from the record's assets and then the positioning, which decides
 * where a wished position really lands. initPosition and duringMovement go through setPosition and
 * announce moves on the event bus. Placing and cancelling are left to the behaviour, while
 * getFilledData and updateWorldObject pass on the positioning that was reached.
 */
#include "interaction/placement/Placeable.h"

#include "interaction/components/BackgroundComponent.h"
#include "interaction/components/SequencialComponent.h"
#include "interaction/placement/PlaceablePositioning.h"
#include "interaction/placement/PlacementModes.h"
#include "platform/Stage.h"
#include "script/interfaces/HUDDescriptor.h"
#include "shell/BehaviourConstants.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"
#include "views/ranges/MapListenerVisual.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::interaction {
namespace {

Point pointerInWorld() {
    return world::TransformationUtil::stageToWorld(platform::stage().pointer());
}

} // namespace

Placeable::Placeable(Value record, IPlacementBehaviour& behaviour, Ref<world::WorldObject> ignored)
    : _record(std::move(record)), _behaviour(behaviour), _ignored(std::move(ignored)), _node(make<vexlin::Node>()) {}

void Placeable::constructed() {
    Object::constructed();
    const Value assets = _record["assets"];
    // Assets are added from last to first, so for a visible [a, b, c] the first view is c. That
    // view supplies the main clip and answers playAnimation. Testing before the decrement lets an
    // empty list pass without a wrap below zero.
    for (std::size_t i = assets.size(); i-- > 0;) {
        if (assets[i]["properties"]["visible"].orElse(true).truthy())
            addAsset(assets[i]);
    }
    // The main clip is taken from the first view, so the assets have to be in before this.
    createPositioning(_record["positioning"]);
    for (const Value listenerId : _record["positioning"]["listeners"].items())
        _listenerVisuals.push_back(make<views::MapListenerVisual>(listenerId, _record, _ignored));
    G::layers->move->addChild(*_node);
}

void Placeable::addAsset(const Value& asset) {
    const auto view = make<views::AnimationViewBase>(Weak<views::INodeOwner>(this));
    // The ghost of an object at work shows the stage that the work has reached.
    if (_ignored)
        view->setStageSource(*_ignored);
    view->updateAnimation(asset["id"].textOr(), asset["animation"].textOr());
    _views.push_back(view);
    if (const auto piece = SequencialComponent::createSequencialComponent(asset, *this))
        _components.push_back(piece);
    if (const auto background = BackgroundComponent::createBackgroundComponent(asset, *this))
        _components.push_back(background);
}

void Placeable::createPositioning(const Value& positioning) {
    const Ref<vexlin::Clip> mainClip = _views.empty() ? nullptr : _views.front()->getClip();
    if (positioning["_type_"] == shell::BehaviourConstants::POSITIONING_TILE)
        _positioning = make<PlaceablePositioningTile>(positioning["mask"], *_node, mainClip, _ignored);
    else
        _positioning = make<PlaceablePositioningPoint>();
}

void Placeable::initPosition(std::optional<Point> start) {
    setPosition(start ? *start : world::TransformationUtil::screenCenterToWorld());
    announceMove({});
    if (G::inputMgr->getTouchPointsNum() == 0)
        return;
    // The finger came down before this point, so the ghost goes to it and the node is sent a touch
    // begin of its own, from which a drag can go on.
    duringMovement();
    _node->dispatch(vexlin::events::kTouchBegin,
                    platform::TouchEvent(platform::TouchEvent::kBegin, platform::stage().pointer()));
}

void Placeable::setPosition(Point position) {
    // The positioning may return another point than the one asked for. Node and visuals both take
    // the returned one, so they agree.
    const Point reached = _positioning->setPosition(position);
    _node->setPosition(reached);
    for (const Ref<views::MapListenerVisual>& visual : _listenerVisuals)
        visual->updatePosition(reached);
}

void Placeable::duringMovement(Point offset) {
    const Point before = getPosition();
    // With an offset of (30, 10) and the pointer at (130, 60) the wish is (100, 50). The positions
    // reached are compared, so a pointer movement that ends on the same spot announces nothing.
    setPosition(pointerInWorld() - offset);
    if (getPosition() != before)
        announceMove(before);
}

void Placeable::announceMove(Point oldPosition) {
    G::eventBus->dispatchEvent(PlaceableMovedEvent(*this, oldPosition));
}

Point Placeable::getTouchOffset() const {
    return pointerInWorld() - getPosition();
}

void Placeable::place() {
    _behaviour->place(*this);
}

void Placeable::cancel() {
    _behaviour->cancel();
}

void Placeable::destroy() {
    // The calls below run code of listeners and of the behaviour; the flag turns a second destroy
    // from there into a no-op.
    if (std::exchange(_destroyed, true))
        return;
    // Listeners are told first, while views, components and positioning are still in place.
    getDestroyedSignal().dispatch(*this);
    getDestroyedSignal().removeAll();
    _node->detachFromParent();
    for (const Ref<views::AnimationViewBase>& view : std::exchange(_views, {}))
        view->destroy();
    for (const Ref<BaseComponent>& component : std::exchange(_components, {}))
        component->destroy();
    _behaviour->destroy(*this);
    for (const Ref<views::MapListenerVisual>& visual : std::exchange(_listenerVisuals, {}))
        visual->clean();
    _positioning->clear();
}

Ref<SequencialComponent> Placeable::getSequencialComponent() const {
    // Components follow the reversed asset order, so among several matches the one from the last
    // asset is returned, and null if there is none.
    for (const Ref<BaseComponent>& component : _components) {
        if (component->getType() == SequencialComponent::SEQUENCIAL_COMPONENT_PATH)
            return component.as<SequencialComponent>();
    }
    return nullptr;
}

Value Placeable::getFilledData(script::Schedule& schedule) const {
    // The positioning is written into a clone, so _record can be used for this again.
    Value filled = _record.clone();
    _positioning->updateData(filled["positioning"], schedule);
    return filled;
}

void Placeable::updateWorldObject(world::WorldObject& object, script::Schedule& schedule) const {
    _positioning->updatePositioning(object, schedule);
}

Point Placeable::getPosition() const {
    return _node->position();
}

void Placeable::playAnimation(std::string_view name, bool force, const Value& params) {
    if (!_views.empty())
        _views.front()->playAnimation(name, force, params);
}

Ref<script::IInterfaceDescriptor> Placeable::getInterfaceDescriptor() {
    return _behaviour->getInterfaceDescriptor(*this);
}

void Placeable::addClip(views::AnimationViewBase&, vexlin::Clip& clip) {
    _node->addRenderable(clip);
}

void Placeable::removeClip(views::AnimationViewBase&, vexlin::Clip& clip) {
    _node->removeRenderable(clip);
}

} // namespace zanderly::interaction
