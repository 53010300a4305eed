#pragma once

#include <cstdint>
#include <string_view>

namespace zanderly::png {

/// What every PNG file begins with.
inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
/// The kind that the packer writes sheets in and the client decodes itself: eight bits a channel, with alpha.
inline constexpr std::uint8_t kEightBits = 8;
inline constexpr std::uint8_t kColourWithAlpha = 6;
/// The byte before a row that is stored as it is.
inline constexpr std::uint8_t kNoFilter = 0;

} // namespace zanderly::png
