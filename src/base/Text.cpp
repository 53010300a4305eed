/*
 * Formats, searches, splits, escapes and re-encodes UTF-8 text. Whatever must see characters
 * rather than bytes goes through `forEachCodePoint`, which replaces malformed input instead of
 * failing, and whatever builds UTF-8 from code points goes through `appendCodePoint`, which writes
 * only valid ones. Searching, trimming, splitting and percent coding work on plain bytes.
 * Formatting hands its arguments to fmt, with doubles wrapped in `Real` so that they look as
 * `toText` writes them.
 */
#include "base/Text.h"

#include "base/Numbers.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <utf8proc.h>

#include <charconv>
#include <utility>

namespace zanderly::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;

/// A real that is written as `toText` does unless the pattern asks for a form.
struct Real {
    double number;
};

/// Calls `visit` with each code point, and answers whether all were well formed.
template <class Visit>
bool forEachCodePoint(std::string_view text, Visit visit) {
    // A byte that starts no valid sequence is visited as U+FFFD and skipped alone, so the loop
    // moves on and picks up at the next good character. Empty text counts as valid.
    bool valid = true;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(asBytes(text).data(), std::ssize(text), &codePoint);
        valid = valid && length > 0;
        visit(length > 0 ? static_cast<char32_t>(codePoint) : kReplacement);
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return valid;
}

// Maps one code point to exactly one other, so a letter whose other case takes several cannot
// grow. Malformed bytes come out as U+FFFD.
std::string mapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    forEachCodePoint(text, [&](char32_t codePoint) {
        appendCodePoint(mapped, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint))));
    });
    return mapped;
}

} // namespace
} // namespace zanderly::text

template <>
struct fmt::formatter<zanderly::text::Real> : fmt::formatter<double> {
    auto parse(format_parse_context& context) {
        // An empty specification means plain: infinity under "{}" gives "Infinity" through
        // `toText`, while 20 under "{:.2f}" goes to fmt and gives "20.00".
        plain = context.begin() == context.end() || *context.begin() == '}';
        return formatter<double>::parse(context);
    }

    auto format(zanderly::text::Real real, format_context& context) const {
        return plain ? fmt::format_to(context.out(), "{}", zanderly::toText(real.number))
                     : formatter<double>::format(real.number, context);
    }

    bool plain = true;
};

namespace zanderly::text {

std::string formatAll(std::string_view pattern, std::initializer_list<Argument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    store.reserve(arguments.size(), 0);
    const auto push = [&store]<class Held>(Held held) {
        // A text value is read in place, since the caller holds it until the call returns; the store copies others.
        if constexpr (std::is_same_v<Held, const Value*>) {
            if (held->isText())
                store.push_back(held->text());
            else
                store.push_back(held->toText());
        } else if constexpr (std::is_same_v<Held, double>)
            store.push_back(Real{held});
        else
            store.push_back(held);
    };
    for (const Argument& argument : arguments)
        std::visit(push, argument.held);
    // The pattern is checked only now, at run time: fmt throws `format_error` if it is malformed
    // or asks for an argument that is not there.
    return fmt::vformat(pattern, store);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The result is a view into the caller's text and lives no longer than that does.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it leaves the text in one piece. There
    // is always a last piece, even an empty one: "a,b," gives "a", "b" and "".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces.begin(), pieces.end(), separator));
}

std::string replaceFirst(std::string_view text, std::string_view sought, std::string_view replacement) {
    std::string result(text);
    if (const std::size_t at = text.find(sought); at != std::string_view::npos)
        result.replace(at, sought.size(), replacement);
    return result;
}

// Replacements are not searched again, so `sought` may occur in `replacement`. An empty `sought`
// changes nothing here, whereas `replaceFirst` then puts the replacement in front.
std::string replaceAll(std::string_view text, std::string_view sought, std::string_view replacement) {
    return join(split(text, sought), replacement);
}

std::string formatEscapedCharacters(std::string_view text) {
    std::string decoded;
    bool escaped = false;
    for (const char character : text) {
        // `exchange` ends the escape after one character, whichever branch takes it.
        if (!std::exchange(escaped, false)) {
            escaped = character == '\\';
            if (!escaped)
                decoded += character;
        } else if (character == 'n') {
            decoded += '\n';
        } else if (character == '"') {
            decoded += character;
        } else {
            // Unknown escapes keep their backslash. Two backslashes both stay and use up the
            // escape, so an n after them is a plain letter and not a line break.
            decoded += {'\\', character};
        }
    }
    return decoded;
}

std::string toLower(std::string_view text) {
    return mapCodePoints(text, utf8proc_tolower);
}

std::string toUpper(std::string_view text) {
    return mapCodePoints(text, utf8proc_toupper);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || contains("-_.~", {&c, 1}))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // Both characters after the percent sign must be hex digits, hence the check on where
        // parsing ended. "%4G" and the sign in "100%" pass through as they are, and so does "+".
        // The decoded bytes need not be valid UTF-8.
        const bool escaped = text.size() >= 3 && text.front() == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

bool isValidUtf8(std::string_view text) {
    // If no byte has its top bit set, the text is plain ASCII and needs no decoding.
    std::uint8_t highBits = 0;
    for (const std::uint8_t byte : asBytes(text))
        highBits |= byte;
    return highBits < 0x80 || forEachCodePoint(text, [](char32_t) {});
}

std::string repairUtf8(std::string_view text) {
    return isValidUtf8(text) ? std::string(text) : fromCodePoints(toCodePoints(text));
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    forEachCodePoint(text, [&](char32_t codePoint) { codePoints += codePoint; });
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        appendCodePoint(text, codePoint);
    return text;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    const auto wanted = static_cast<utf8proc_int32_t>(codePoint);
    std::uint8_t bytes[4];
    const auto length =
        utf8proc_encode_char(utf8proc_codepoint_valid(wanted) ? wanted : utf8proc_int32_t{kReplacement}, bytes);
    text += asText({bytes, static_cast<std::size_t>(length)});
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    forEachCodePoint(text, [&](char32_t codePoint) {
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
            return;
        }
        // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D; the low ten bits
        // 0x200 give 0xDE00. The low half needs no subtraction, since 0x10000 has none of those
        // bits set.
        units += static_cast<char16_t>(kHighSurrogate + ((codePoint - kFirstSupplementary) >> 10));
        units += static_cast<char16_t>(kLowSurrogate + (codePoint & kSurrogateBits));
    });
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // Only a high surrogate directly followed by a low one is joined, and `++i` then consumes
        // the second. One that stands alone falls through to `appendCodePoint` and becomes U+FFFD.
        if ((codePoint & ~kSurrogateBits) == kHighSurrogate && i + 1 < units.size() &&
            (units[i + 1] & ~kSurrogateBits) == kLowSurrogate)
            codePoint = kFirstSupplementary + ((codePoint & kSurrogateBits) << 10) + (units[++i] & kSurrogateBits);
        appendCodePoint(text, codePoint);
    }
    return text;
}

// Equals `toUtf16(text).size()` without building the string, so the two must split code points
// alike.
std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    forEachCodePoint(text, [&](char32_t codePoint) { length += codePoint < kFirstSupplementary ? 1 : 2; });
    return length;
}

std::uint32_t hashString(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5;
    // Takes one step per UTF-16 unit, not per byte, and the product wraps modulo 2^32. Hashing the
    // bytes instead would agree for ASCII but change the results for other text.
    for (const char16_t unit : toUtf16(text))
        hash = (hash ^ unit) * 0x01000193;
    return hash;
}

} // namespace zanderly::text
