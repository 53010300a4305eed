#include "base/Text.h"
#include "sandbox/server/Accounts.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace zanderly::sandbox {
namespace {

constexpr std::size_t kLongestAddress = 254;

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

bool holdsInvisible(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(asBytes(text).data(), std::ssize(text), &codePoint);
        if (length <= 0 || isInvisible(codePoint))
            return true;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return false;
}

/// The one form of all the ways to write the same letters: compatibility forms such as fullwidth letters become the
/// plain ones, accents are composed, and case is folded.
std::optional<std::string> folded(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(asBytes(text).data(), std::ssize(text), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE |
                                                    UTF8PROC_CASEFOLD | UTF8PROC_REJECTNA));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    if (length < 0)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
}

/// The domain is names joined by single dots: none empty, so no dot at either end.
bool isDomain(std::string_view domain) {
    return !domain.empty() && !domain.starts_with('.') && !domain.ends_with('.') &&
           domain.find("..") == std::string_view::npos;
}

} // namespace

std::optional<std::string> Accounts::normalAddress(std::string_view written) {
    const std::string_view trimmed = text::trim(written);
    if (trimmed.size() > kLongestAddress || !text::isValidUtf8(trimmed) || holdsInvisible(trimmed))
        return std::nullopt;
    std::optional<std::string> address = folded(trimmed);
    if (!address || address->size() > kLongestAddress || holdsInvisible(*address))
        return std::nullopt;
    const std::size_t at = address->find('@');
    if (at == 0 || at == std::string::npos || address->find('@', at + 1) != std::string::npos ||
        !isDomain(std::string_view(*address).substr(at + 1)))
        return std::nullopt;
    return address;
}

} // namespace zanderly::sandbox
