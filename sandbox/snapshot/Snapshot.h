#pragma once

#include "base/Value.h"

namespace zanderly::sandbox {

/// The running client's own village, in the form in which a server sends the player state. It shares records with the
/// game, so encode it at once.
Value snapshotPlayerState();
/// The player's properties alone, which stay the player's own while the village on the screen is another's.
Value snapshotProperties();

} // namespace zanderly::sandbox
