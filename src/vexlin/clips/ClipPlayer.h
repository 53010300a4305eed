#pragma once

#include "base/Object.h"

#include <string>

namespace zanderly::vexlin {

/// Whoever plays a clip hears of its labels, loops and ends before any listener does, for as long as it lives and
/// plays that clip, with no listener of its own for each of them. It hears before the event's dispatch begins, so a
/// listener that it adds to the clip for that event hears the same event.
class ClipPlayer : public virtual Object {
public:
    virtual void labelReached(const std::string& /*label*/) {}
    virtual void loopFinished() {}
    virtual void animationFinished() {}
};

} // namespace zanderly::vexlin
