/*
 * Points at the chosen interactable if it is a world object; the callback variant also listens for
 * taps on that object's node until the pointing stops.
 */
#include "quests/showme/ShowMeInteractable.h"

#include "platform/InputEvents.h"
#include "vexlin/scene/Node.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {

void ShowMeInteractable::perform() {
    if (const auto object = getInteractable().as<world::WorldObject>())
        point(*object);
}

void ShowMeInteractableCallback::perform() {
    ShowMeInteractable::perform();
    const Ref<world::WorldObject> object = pointedAt();
    if (const Ref<vexlin::Node> node = object ? object->getNode() : nullptr) {
        // The listener is registered under this action, which lets stopPointing remove it again.
        // The node is remembered only weakly, so the arrow does not keep it alive.
        node->addListener(platform::TouchEvent::kTap, this, [this] { _callback(); });
        _node = *node;
    }
}

void ShowMeInteractableCallback::stopPointing() {
    const Ref<world::WorldObject> object = pointedAt();
    // The listener is removed only if the node still exists and still belongs to the object. This
    // comes before the base class stops pointing, while the object can still be asked for.
    if (const Ref<vexlin::Node> node = _node.lock(); node && object && object->getNode() == node)
        node->removeListeners(this);
    _node = {};
    ShowMeInteractable::stopPointing();
}

} // namespace zanderly::quests
