/*
 * Opens a popup named by the entry, either on a click or, for an immediate entry, after the camera
 * has moved to the object. The script's data becomes the entry in prepareData(), and openPopup()
 * reads the name and arguments from it.
 */
#include "behaviours/economy/ControllerPopup.h"

#include "script/Kind.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

struct ControllerPopupDescriptor final : script::DescriptorOf<ControllerPopup> {
    Value prepareData(Action&, ExecutionContext& context) override {
        script::Stack& stack = context.getDataStack();
        // "args" holds keys, which are replaced by their values in the same order. With the keys
        // "a" and "b", and 3 and 7 on the stack under them, the list is 3, 7. The values are only
        // peeked at, so they stay on the stack.
        const Value args = Value::list();
        for (const Value key : stack.pop("args").items())
            args.push(stack.peek(key));
        return Value::record({{"popup", stack.pop("popup")}, {"immediate", stack.pop("immediate")}, {"args", args}});
    }
};

const script::KindRegistration<ControllerPopupDescriptor> kRegistration;

} // namespace

Result ControllerPopup::setData(const Value& data) {
    _entry = data;
    if (!data["immediate"].truthy())
        return Result::Ok;
    // An object that is being built from its record has no position yet.
    if (_owner->view())
        callCamera();
    else
        G::enterFrame.addOnce(this, &ControllerPopup::callCamera);
    return Result::Ok;
}

bool ControllerPopup::onClick(const platform::TouchEvent&) {
    openPopup();
    return true;
}

void ControllerPopup::callCamera() {
    // A deferred call comes later than setData(), when the owner or its view may be gone.
    if (!_owner || !_owner->view())
        return;
    // The popup opens even if a script drops the controller meanwhile, as long as the object stands.
    G::camera->animateToAndNotify(_owner->getPosition(), [self = Ref(this), object = _owner] {
        if (object && !object->isDestroyed())
            self->openPopup();
    });
}

// Uses only the entry and not the owner, so it still works once the controller has been dropped.
void ControllerPopup::openPopup() const {
    G::screens->openPopupWithList(_entry["popup"].textOr(), _entry["args"].orElse(Value::list()));
}

} // namespace zanderly::behaviours
