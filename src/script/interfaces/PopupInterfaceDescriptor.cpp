/*
 * Opens a named popup for an object, at once on a tap or after a camera flight for a hint. Both
 * ways build their arguments with popupArguments, so the popup gets the same list either way.
 */
#include "script/interfaces/PopupInterfaceDescriptor.h"

#include "shell/G.h"
#include "shell/Screens.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

PopupInterfaceDescriptor::PopupInterfaceDescriptor(Ref<world::WorldObject> target, Initializers initializers)
    : _initializers(std::move(initializers)), _target(std::move(target)), _interactable(_target) {}

PopupInterfaceDescriptor& PopupInterfaceDescriptor::setInteractable(Ref<world::IInteractable> interactable) {
    _interactable = std::move(interactable);
    return *this;
}

PopupInterfaceDescriptor& PopupInterfaceDescriptor::setPopupName(std::string_view name) {
    _popupName = name;
    return *this;
}

PopupInterfaceDescriptor& PopupInterfaceDescriptor::setPopupArgs(const Value& args) {
    _popupArgs = args.items().toVector();
    return *this;
}

void PopupInterfaceDescriptor::show(bool fromShowMe) {
    if (!fromShowMe)
        return perform();
    // The name and the arguments are captured by value before the flight, so the callback does not
    // depend on this descriptor still being alive or unchanged on arrival.
    G::camera->animateToAndNotify(_target->getPosition(), [name = _popupName, arguments = popupArguments()] {
        G::screens->openPopupWithList(name, arguments);
    });
}

void PopupInterfaceDescriptor::perform() {
    G::screens->openPopupWithList(_popupName, popupArguments());
}

Value PopupInterfaceDescriptor::popupArguments() const {
    // Builds a new list from a copy, so repeated calls do not pile up entries: with one own
    // argument the result has three items each time.
    Value arguments = Value::listOf(_popupArgs);
    arguments.push(_target);
    arguments.push(Value::listOf(_initializers));
    return arguments;
}

void PopupInterfaceDescriptor::destroy() {
    _initializers.clear();
    _interactable.reset();
    _target.reset();
}

} // namespace zanderly::script
