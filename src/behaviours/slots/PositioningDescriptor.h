/*
 * Gives the descriptors of both positioning kinds their shared script actions for putting an
 * object on the map and taking it off. A kind derives from the template with its own class as the
 * argument and adds its other actions itself.
 */
#pragma once

#include "base/Numbers.h"
#include "script/Kind.h"
#include "world/objects/IPositioning.h"

namespace zanderly::behaviours {

/// A point as scripts pass it.
inline Value pointValue(Point point) {
    return Value::record({{"x", point.x}, {"y", point.y}});
}

/// The actions that both kinds of positioning have alike.
template <class Kind>
struct PositioningDescriptor : script::DescriptorOf<Kind> {
    PositioningDescriptor() {
        this->addAction("place_on_map", perform<&world::IPositioning::addToMap>);
        this->addAction("remove_from_map", perform<&world::IPositioning::removeFromMap>);
    }

private:
    // The operation is a template argument, so each action name gets a plain function of its own.
    // Where the behaviour is not found, nothing happens and the answer is still Ok.
    template <void (world::IPositioning::*operation)()>
    static script::Result perform(script::Action& action, script::ExecutionContext&) {
        if (const auto positioning = action.behaviour<world::IPositioning>())
            (*positioning.*operation)();
        return script::Result::Ok;
    }
};

} // namespace zanderly::behaviours
