#pragma once

#include "platform/audio/Speaker.h"

namespace zanderly::platform {

/// The desktop's sound device, or null where there is none.
std::unique_ptr<Speaker> openMixerSpeaker();

} // namespace zanderly::platform
