/*
 * Plays one asset record: the record gives the clip, the animation and the visibility, and the
 * animation that playing comes to rest in is written back to it. The node owner shows and hides
 * the clip, so it must be set before setupClip runs. Joined parts come from the installed
 * AssetParts and follow the view when it is shown, hidden or destroyed.
 */
#include "views/objects/AssetView.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "vexlin/clips/Clip.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

AssetView::AssetView(world::WorldObject& object, Value assetData, WorldObjectView& owner)
    : _object(object), _owner(owner), _assetData(std::move(assetData)) {
    setStageSource(object);
}

void AssetView::constructed() {
    AnimationViewBase::constructed();
    if (const Ref<AssetParts>& parts = AssetParts::installed())
        _parts = parts->make(_assetData, *_object);
}

std::string AssetView::getLayer() const {
    const Value layer = _assetData["properties"]["layer"];
    return layer.truthy() ? layer.toText() : "object";
}

void AssetView::setVisible(bool visible) {
    // Without a clip nothing changes here, and the parts are left as they are too.
    if (!getClip())
        return;
    if (visible)
        _nodeOwner->addClip(*this, *getClip());
    else
        _nodeOwner->removeClip(*this, *getClip());
    if (const Ref<AssetParts>& parts = AssetParts::installed())
        parts->setVisible(_parts, visible);
}

void AssetView::setupClip() {
    // Both are texts in every record: read in place rather than copied, since this runs at each update of the view.
    const Value id = _assetData["id"];
    const Value animation = _assetData["animation"];
    if (id.isText() && animation.isText())
        updateAnimation(id.text(), animation.text());
    else
        updateAnimation(id.textOr(), animation.textOr());
    setVisible(isVisible());
}

std::string AssetView::playAnimation(std::string_view name, bool force, const Value& overrides) {
    std::string resting = AnimationViewBase::playAnimation(name, force, overrides);
    // Mostly it is the record's own, as the record's animation starts each view.
    if (const Value held = _assetData["animation"]; !held.isText() || held.text() != resting)
        _assetData.set("animation", resting);
    return resting;
}

void AssetView::destroy() {
    // Cleared first, so that a change reported during the teardown no longer reaches the object's
    // view.
    _owner = nullptr;
    if (const Ref<AssetParts>& parts = AssetParts::installed())
        parts->destroy(_parts);
    AnimationViewBase::destroy();
}

void AssetView::changed() {
    if (_owner)
        _owner->readAnchors(*this);
}

void AssetView::labelReached(const std::string& label) {
    // The split is at the first underscore: "door_open_wide" gives "door" and "open_wide". A label
    // without one, or one reached after the object is gone, makes no event.
    if (const std::size_t split = label.find('_'); split != std::string::npos && _object)
        G::eventBus->dispatchEvent(
            shell::AnimationEvent(label.substr(0, split), label.substr(split + 1), _object.lock()));
}

} // namespace zanderly::views
