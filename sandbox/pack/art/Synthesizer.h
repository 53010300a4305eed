#pragma once

#include "sandbox/pack/content/Node.h"

namespace zanderly::pack {

/// Plays a sound's recipe into a WAV file.
Bytes synthesize(const Node& recipe);

} // namespace zanderly::pack
