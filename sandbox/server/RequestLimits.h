#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zanderly::sandbox {

/// The longest body that a request may have. A message takes a few kilobytes: the village never travels in one.
inline constexpr std::size_t kLongestBody = std::size_t{1} << 20;
/// How many values a message may hold, lists and records among them.
inline constexpr std::size_t kMostValues = 50'000;
/// How long each text of a message may be, a record's keys among them. A store's receipt takes a few kilobytes.
inline constexpr std::size_t kLongestText = std::size_t{64} << 10;

/// A Content-Length as HTTP writes it, digits alone, if it is one that a body here could have.
std::optional<std::size_t> parseLength(std::string_view written);

/// What a message asks for, and in which session.
struct Envelope {
    std::string action;
    std::string sid;
};

/// A message's envelope, if the body is a JSON record within the limits above, lists and records nesting no deeper than
/// anything from outside may; read without making the values that a decoding would.
std::optional<Envelope> readEnvelope(std::string_view body);

} // namespace zanderly::sandbox
