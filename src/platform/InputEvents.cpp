/*
 * Copies a touch whole, then overwrites its `Event` base, so position and pressure stay while the
 * base's state starts afresh.
 */
#include "platform/InputEvents.h"

namespace zanderly::platform {

TouchEvent TouchEvent::freshCopy() const {
    TouchEvent copy = *this;
    static_cast<Event&>(copy) = Event(type());
    copy.isTouchPointCanceled = false;
    return copy;
}

} // namespace zanderly::platform
