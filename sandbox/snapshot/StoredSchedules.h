#pragma once

#include "base/Value.h"

namespace zanderly::sandbox {

/// Sets the lists "macros" and "schedule" of a player state to the actions that are under way. Each is stored as it
/// was just before the wait or client action on which it stands, so that restoring it runs that step anew.
void storeSchedules(const Value& state);

} // namespace zanderly::sandbox
