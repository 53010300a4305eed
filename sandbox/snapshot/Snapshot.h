#pragma once

#include "base/Value.h"

namespace zanderly::sandbox {

/// The running client's own village, in the form in which a server sends the player state. It shares records with the
/// game, so encode it at once.
Value snapshotPlayerState();

} // namespace zanderly::sandbox
