#include "platform/FramePacer.h"

namespace zanderly::platform {

bool FramePacer::takeFrame(Millis now) {
    if (now < nextDue())
        return false;
    ++_frames;
    if (now >= nextDue()) {
        // A whole frame behind: the beat starts again from here.
        _origin = now;
        _frames = 0;
    }
    return true;
}

} // namespace zanderly::platform
