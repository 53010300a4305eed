#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zanderly::platform {

/// Decoded sound in the form that is mixed: 16 bits at one rate, either one channel or left and right by turns. A sound
/// of one channel is kept so, at half the memory, and heard from both sides.
struct Samples {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Any thread may. Throws `DecodeError` if the file has no sound, or more than half an hour of it.
    static Samples decode(const std::filesystem::path& file);

    std::vector<std::int16_t> values;
    int channels = kChannels;
};

} // namespace zanderly::platform
