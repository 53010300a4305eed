#pragma once

#include "base/Value.h"

namespace zanderly::link {

/// What the reports need to know of the player, whose properties live above the session. The game installs the
/// answer with the analytics manager; it reads the player of the moment at each use, since a reload replaces them.
class AnalyticsPlayer : public virtual Object {
public:
    virtual Value level() const = 0;
    /// Marks the player as converted, which a first purchase does; answers whether this was the first.
    virtual bool convert() = 0;
};

} // namespace zanderly::link
