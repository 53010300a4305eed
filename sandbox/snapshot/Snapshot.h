#pragma once

#include "base/Value.h"

namespace zanderly::sandbox {

/// The running client's own village, in the form in which a server sends the player state. It shares records with the
/// game, so encode it at once.
Value snapshotPlayerState();
/// What stays the player's own while the village on the screen is another's: the properties, the questlines and the
/// achievements, as fields of the player state. A questline that runs out or a quest that pays meanwhile is kept so
/// together with what it paid.
Value snapshotOwnState();

} // namespace zanderly::sandbox
