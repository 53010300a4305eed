#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zanderly::platform {

/// Decoded sound in the one form that is mixed: 16 bits, left and right by turns.
struct Samples {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Any thread may. Throws `DecodeError` if the file has no sound, or more than half an hour of it.
    static Samples decode(const std::filesystem::path& file);

    std::vector<std::int16_t> values;
};

} // namespace zanderly::platform
