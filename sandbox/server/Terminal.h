#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zanderly::sandbox {

/// Enough for the longest reason that the server gives itself, such as the database's, with a path in it.
inline constexpr std::size_t kLongestReasonShown = 600;

/// How a text that a request carried is written on the server's terminal, so that it stays on its line and cannot
/// pose as the server's own words: control characters, escape sequences, invalid bytes and the characters that turn
/// or hide text are written as escapes ("\n", "\x1b", "\u{202e}"), a backslash as two, and what lies past the first
/// `longest` characters as "…".
std::string forTerminal(std::string_view text, std::size_t longest = 120);

} // namespace zanderly::sandbox
