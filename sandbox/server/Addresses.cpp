#include "base/Text.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zanderly::sandbox {
namespace {

constexpr std::size_t kLongestAddress = 254;
constexpr std::string_view kPunycodePrefix = "xn--";

/// Characters that show nothing, or nothing of their own, so that an address holding one reads as another: controls,
/// blanks, format characters such as the zero-width space, and whatever has no meaning yet.
bool isInvisible(utf8proc_int32_t codePoint) {
    const utf8proc_property_t* property = utf8proc_get_property(codePoint);
    switch (property->category) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return property->ignorable;
    }
}

/// Letters and symbols that are drawn as nothing, though Unicode counts them as letters or symbols: the braille
/// blank, the Hangul fillers, and the Khmer and Mongolian vowels that are written invisibly.
constexpr char32_t kBlankGlyphs[] = {0x115F, 0x1160, 0x17B4, 0x17B5, 0x180E, 0x2800, 0x3164, 0xFFA0};

bool isBlankGlyph(char32_t codePoint) {
    return std::ranges::binary_search(kBlankGlyphs, codePoint);
}

/// The look-alikes that matter in an address, each with the Latin letters that it reads as, as the confusables of
/// Unicode's security mechanisms give them, for the lower case that addresses are folded to: Cyrillic, Greek and
/// Armenian letters, Latin variants, and the digits and letter pairs that pass for letters. Sorted by code point.
struct LookAlike {
    char32_t codePoint;
    std::string_view readsAs;
};
constexpr LookAlike kLookAlikes[] = {
    {U'0', "o"},      {U'1', "l"},      {U'm', "rn"},     {U'\u0131', "i"}, {U'\u0251', "a"}, {U'\u0261', "g"},
    {U'\u0269', "i"}, {U'\u028f', "y"}, {U'\u03b1', "a"}, {U'\u03b2', "b"}, {U'\u03b5', "e"}, {U'\u03b6', "z"},
    {U'\u03b7', "n"}, {U'\u03b9', "i"}, {U'\u03ba', "k"}, {U'\u03bc', "u"}, {U'\u03bd', "v"}, {U'\u03bf', "o"},
    {U'\u03c1', "p"}, {U'\u03c4', "t"}, {U'\u03c5', "u"}, {U'\u03c7', "x"}, {U'\u03f2', "c"}, {U'\u03f3', "j"},
    {U'\u0430', "a"}, {U'\u0432', "b"}, {U'\u0433', "r"}, {U'\u0435', "e"}, {U'\u043a', "k"}, {U'\u043c', "rn"},
    {U'\u043d', "h"}, {U'\u043e', "o"}, {U'\u043f', "n"}, {U'\u0440', "p"}, {U'\u0441', "c"}, {U'\u0442', "t"},
    {U'\u0443', "y"}, {U'\u0445', "x"}, {U'\u044c', "b"}, {U'\u0455', "s"}, {U'\u0456', "i"}, {U'\u0458', "j"},
    {U'\u045b', "h"}, {U'\u04bb', "h"}, {U'\u04cf', "l"}, {U'\u0501', "d"}, {U'\u050d', "g"}, {U'\u051b', "q"},
    {U'\u051d', "w"}, {U'\u0570', "h"}, {U'\u0578', "n"}, {U'\u057d', "u"}, {U'\u0581', "g"}, {U'\u0585', "o"},
    {U'\u2113', "l"},
};

static_assert(std::ranges::is_sorted(kLookAlikes, {}, &LookAlike::codePoint));
static_assert(std::ranges::is_sorted(kBlankGlyphs));

/// What the character reads as, if it is a look-alike.
std::optional<std::string_view> readsAs(char32_t codePoint) {
    const auto found = std::ranges::lower_bound(kLookAlikes, codePoint, {}, &LookAlike::codePoint);
    if (found == std::end(kLookAlikes) || found->codePoint != codePoint)
        return std::nullopt;
    return found->readsAs;
}

bool holds(std::string_view text, bool (*refused)(utf8proc_int32_t)) {
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(asBytes(text).data(), std::ssize(text), &codePoint);
        if (length <= 0 || refused(codePoint))
            return true;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return false;
}

std::optional<std::string> mapped(std::string_view text, utf8proc_option_t options) {
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(asBytes(text).data(), std::ssize(text), &result, options);
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
    if (length < 0)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(result), static_cast<std::size_t>(length));
}

/// The one form of all the ways to write the same letters: compatibility forms such as fullwidth letters become the
/// plain ones, accents are composed, and case is folded.
std::optional<std::string> folded(std::string_view text) {
    return mapped(text, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE |
                                                       UTF8PROC_CASEFOLD | UTF8PROC_REJECTNA));
}

/// The label that an ASCII-compatible label stands for ("xn--bcher-kva" for "bücher"), decoded as the bootstring of
/// the domain name system's internationalisation does; nothing for one that is no such encoding.
std::optional<std::u32string> decodedLabel(std::string_view encoded) {
    constexpr std::uint32_t kBase = 36;
    constexpr std::uint32_t kTMin = 1;
    constexpr std::uint32_t kTMax = 26;
    constexpr std::uint32_t kSkew = 38;
    constexpr std::uint32_t kDamp = 700;
    constexpr std::uint32_t kInitialBias = 72;
    constexpr std::uint32_t kInitialN = 0x80;
    constexpr std::uint32_t kLargest = 0x10FFFF;
    const auto adapt = [](std::uint32_t delta, std::uint32_t points, bool first) {
        delta = first ? delta / kDamp : delta / 2;
        delta += delta / points;
        std::uint32_t k = 0;
        for (; delta > ((kBase - kTMin) * kTMax) / 2; k += kBase)
            delta /= kBase - kTMin;
        return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
    };
    const auto digitOf = [](char c) -> std::optional<std::uint32_t> {
        if (c >= 'a' && c <= 'z')
            return static_cast<std::uint32_t>(c - 'a');
        if (c >= '0' && c <= '9')
            return static_cast<std::uint32_t>(c - '0') + 26;
        return std::nullopt;
    };
    const std::size_t delimiter = encoded.rfind('-');
    std::u32string output;
    if (delimiter != std::string_view::npos) {
        for (const char c : encoded.substr(0, delimiter)) {
            if (static_cast<unsigned char>(c) >= kInitialN)
                return std::nullopt;
            output.push_back(static_cast<char32_t>(c));
        }
        encoded.remove_prefix(delimiter + 1);
    }
    std::uint32_t n = kInitialN;
    std::uint32_t bias = kInitialBias;
    std::uint64_t i = 0;
    while (!encoded.empty()) {
        const std::uint64_t oldI = i;
        std::uint64_t weight = 1;
        for (std::uint32_t k = kBase;; k += kBase) {
            if (encoded.empty())
                return std::nullopt;
            const std::optional<std::uint32_t> digit = digitOf(encoded.front());
            encoded.remove_prefix(1);
            if (!digit)
                return std::nullopt;
            i += *digit * weight;
            if (i > kLargest * std::uint64_t{kBase})
                return std::nullopt;
            const std::uint32_t t = k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
            if (*digit < t)
                break;
            weight *= kBase - t;
            if (weight > kLargest)
                return std::nullopt;
        }
        const auto points = static_cast<std::uint32_t>(output.size() + 1);
        bias = adapt(static_cast<std::uint32_t>(i - oldI), points, oldI == 0);
        n += static_cast<std::uint32_t>(i / points);
        i %= points;
        if (n > kLargest || i > output.size())
            return std::nullopt;
        output.insert(output.begin() + static_cast<std::ptrdiff_t>(i), static_cast<char32_t>(n));
        ++i;
    }
    return output;
}

/// The domain as the internationalised domain names map it: the ideographic and other full stops are dots, and a
/// label in its ASCII-compatible encoding is the label it encodes, so that both ways of writing a domain are one. A
/// label that encodes nothing, or only what it could have said plainly, stays as it is written, and reads as itself.
std::string mappedDomain(std::string_view domain) {
    std::string dotted = text::replaceAll(domain, "\u3002", ".");
    std::vector<std::string> labels = text::split(dotted, ".");
    for (std::string& label : labels) {
        if (!label.starts_with(kPunycodePrefix))
            continue;
        const std::optional<std::u32string> decoded =
            decodedLabel(std::string_view(label).substr(kPunycodePrefix.size()));
        if (!decoded || std::ranges::all_of(*decoded, [](char32_t c) { return c < 0x80; }))
            continue;
        if (std::optional<std::string> unicode = folded(text::fromCodePoints(*decoded)))
            label = std::move(*unicode);
    }
    return text::join(labels, ".");
}

/// The domain is names joined by single dots: none empty, so no dot at either end.
bool isDomain(std::string_view domain) {
    return !domain.empty() && !domain.starts_with('.') && !domain.ends_with('.') &&
           domain.find("..") == std::string_view::npos;
}

} // namespace

std::optional<std::string> Accounts::normalAddress(std::string_view written) {
    const std::string_view trimmed = text::trim(written);
    if (trimmed.size() > kLongestAddress || !text::isValidUtf8(trimmed) || holds(trimmed, isInvisible))
        return std::nullopt;
    std::optional<std::string> address = folded(trimmed);
    if (!address)
        return std::nullopt;
    const std::size_t at = address->find('@');
    if (at == 0 || at == std::string::npos || address->find('@', at + 1) != std::string::npos)
        return std::nullopt;
    const std::string domain = mappedDomain(std::string_view(*address).substr(at + 1));
    if (!isDomain(domain))
        return std::nullopt;
    address->replace(at + 1, std::string::npos, domain);
    if (address->size() > kLongestAddress || holds(*address, isInvisible))
        return std::nullopt;
    return address;
}

bool Accounts::showsWhole(std::string_view address) {
    return !holds(address, [](utf8proc_int32_t codePoint) { return isBlankGlyph(static_cast<char32_t>(codePoint)); });
}

std::string Accounts::skeletonOf(std::string_view address) {
    const std::string decomposed =
        mapped(address, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE)).value_or("");
    std::string skeleton;
    for (const char32_t codePoint : text::toCodePoints(decomposed)) {
        if (const std::optional<std::string_view> latin = readsAs(codePoint))
            skeleton += *latin;
        else
            text::appendCodePoint(skeleton, codePoint);
    }
    return skeleton;
}

std::optional<std::int64_t> Accounts::accountLookingLike(std::string_view address) {
    const std::string skeleton = skeletonOf(address);
    std::optional<std::int64_t> found;
    _db->forEach("SELECT id, login FROM accounts WHERE login IS NOT NULL ORDER BY id", {}, [&](Statement& row) {
        if (!found && skeletonOf(row.text(1)) == skeleton)
            found = row.integer(0);
    });
    return found;
}

} // namespace zanderly::sandbox
