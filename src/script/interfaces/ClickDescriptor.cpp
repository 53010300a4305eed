/*
 * Links one object with one initializer, held as a list of one. A tap animates the object and
 * performs the initializer, while a hint sends an event that names both.
 */
#include "script/interfaces/ClickDescriptor.h"

#include "script/initializers/Initializer.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ShowMeEvent.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

ClickDescriptor::ClickDescriptor(world::WorldObject& target, Initializer& initializer)
    : _initializers{initializer}, _target(target) {}

// Does nothing unless it is called for a hint.
void ClickDescriptor::show(bool fromShowMe) {
    if (fromShowMe) {
        const std::string id = _initializers.at(0)->getId().textOr();
        G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::INTERACTABLES, id, Value::list({_target})));
    }
}

void ClickDescriptor::perform() {
    _target->animateSelection();
    _initializers.at(0)->perform(getInteractable());
}

// Defined here because the conversion needs the complete WorldObject, which the header only
// declares.
Ref<world::IInteractable> ClickDescriptor::getInteractable() const {
    return _target;
}

void ClickDescriptor::destroy() {
    _initializers.clear();
    _target.reset();
}

} // namespace zanderly::script
