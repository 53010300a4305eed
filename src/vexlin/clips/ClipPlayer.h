#pragma once

#include "base/Object.h"

#include <string>

namespace zanderly::vexlin {

/// Whoever plays a clip hears of its labels, loops and ends before any listener does, for as long as it lives and
/// plays that clip, with no listener of its own for each of them.
class ClipPlayer : public virtual Object {
public:
    virtual void labelReached(const std::string& /*label*/) {}
    virtual void loopFinished() {}
    virtual void animationFinished() {}
};

} // namespace zanderly::vexlin
