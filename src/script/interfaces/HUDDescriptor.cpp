/*
 * Stores the settings of a HUD, which the caller chains after construction and the HUD reads back
 * through the getters.
 */
#include "script/interfaces/HUDDescriptor.h"

#include "world/objects/WorldObject.h"

namespace zanderly::script {

// The interactable is copied from the member _target, since the parameter has already been moved
// from.
HUDDescriptor::HUDDescriptor(Ref<world::WorldObject> target, Initializers initializers)
    : _initializers(std::move(initializers)), _target(std::move(target)), _interactable(_target) {}

HUDDescriptor& HUDDescriptor::setLayout(IngameHudLayout layout) {
    _layout = layout;
    return *this;
}

HUDDescriptor& HUDDescriptor::setHideOnClick(bool hide) {
    _hideOnClick = hide;
    return *this;
}

HUDDescriptor& HUDDescriptor::setInteractable(Ref<world::IInteractable> interactable) {
    _interactable = std::move(interactable);
    return *this;
}

HUDDescriptor& HUDDescriptor::setSchedule(Ref<Schedule> schedule) {
    _schedule = std::move(schedule);
    return *this;
}

// The flag is set even for an empty group, so that hasGroup can tell an empty panel from no panel.
HUDDescriptor& HUDDescriptor::setGroup(Interactables group) {
    _group = std::move(group);
    _hasGroup = true;
    return *this;
}

HUDDescriptor& HUDDescriptor::disableSound() {
    _soundEnabled = false;
    return *this;
}

HUDDescriptor& HUDDescriptor::setNameTextVAlign(std::int32_t align) {
    _nameTextAlign = align;
    return *this;
}

// The target, the interactable and the initializers stay readable afterwards.
void HUDDescriptor::destroy() {
    _schedule.reset();
    _group.clear();
    _hasGroup = false;
}

} // namespace zanderly::script
