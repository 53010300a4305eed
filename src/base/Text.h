#pragma once

#include "base/Value.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

/// Helpers for UTF-8 text. Malformed bytes count as U+FFFD.
namespace zanderly::text {

/// One argument of `format`. It refers to the caller's text or value and must not outlive the call.
struct Argument {
    Argument(const char* text) : held(std::string_view(text)) {}
    Argument(std::string_view text) : held(text) {}
    Argument(const std::string& text) : held(std::string_view(text)) {}
    Argument(const char& character) : held(std::string_view(&character, 1)) {}
    Argument(const Value& value) : held(&value) {}
    Argument(std::same_as<bool> auto truth) : held(std::string_view(truth ? "true" : "false")) {}

    template <Numeric Number>
    Argument(Number number) {
        if constexpr (std::is_floating_point_v<Number>)
            held = static_cast<double>(number);
        else if constexpr (std::is_signed_v<Number>)
            held = static_cast<std::int64_t>(number);
        else
            held = static_cast<std::uint64_t>(number);
    }

    std::variant<std::string_view, std::int64_t, std::uint64_t, double, const Value*> held;
};

std::string formatAll(std::string_view pattern, std::initializer_list<Argument> arguments);

/// Fills the braces of a pattern: `format("{} left, {:02}:{:02}", name, minutes, seconds)`. A plain "{}" writes
/// reals and values as `toText` does. The pattern is ours, never text from outside.
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatAll(pattern, {Argument(arguments)...});
}

bool contains(std::string_view text, std::string_view part);

/// Without the ASCII blanks at both ends.
std::string_view trim(std::string_view text);

/// The pieces between separators, empty ones included; always at least one. An empty separator does not split.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

std::string replaceFirst(std::string_view text, std::string_view sought, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view sought, std::string_view replacement);

/// Turns the escapes of a double quote and of a line break, as texts are written in content, into those characters.
std::string formatEscapedCharacters(std::string_view text);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Escapes everything but letters, digits and "-_.~", for a part of an address.
std::string percentEncode(std::string_view text);
/// Undoes escapes; a malformed one stays as it is.
std::string percentDecode(std::string_view text);

bool isValidUtf8(std::string_view text);
/// The text with every malformed byte replaced.
std::string repairUtf8(std::string_view text);

std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);
void appendCodePoint(std::string& text, char32_t codePoint);

// Hashes, lengths and glyph codes that the server and the font files share with us count UTF-16 units.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);
std::size_t utf16Length(std::string_view text);
/// FNV-1a over UTF-16 units, as the server computes it.
std::uint32_t hashString(std::string_view text);

/// Lets hashed containers be searched by a view, without a temporary string.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
using Map = std::unordered_map<std::string, T, Hash, std::equal_to<>>;
using Set = std::unordered_set<std::string, Hash, std::equal_to<>>;

} // namespace zanderly::text
