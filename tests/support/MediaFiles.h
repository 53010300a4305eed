#pragma once

#include "base/Bytes.h"
#include "platform/Clock.h"

namespace zanderly {

/// A WAV file of one channel at 8000 Hz, whose every sample has that level.
Bytes wavFile(platform::Millis length, std::int16_t level = 0);

/// A silent MP4 file of 16 by 8 pixels, with one picture of each 0xAARRGGBB.
Bytes mp4File(std::span<const std::uint32_t> colors, platform::Millis perPicture);

} // namespace zanderly
