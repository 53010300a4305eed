/*
 * Reads the two untrusted parts of a request, its written length and its JSON body, and gives
 * nothing for whatever breaks a bound. A body is measured first, then parsed, then walked value by
 * value, and only then are its two texts copied out.
 */
#include "sandbox/server/RequestLimits.h"

#include "base/DecodeLimits.h"

#include <simdjson.h>

#include <charconv>
#include <vector>

namespace zanderly::sandbox {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

/// Walks the parser's tree without recursion, counting values and measuring texts. The root is at depth 0.
bool keepsWithinLimits(element root) {
    // Open values wait in a vector, so deep input cannot exhaust the call stack.
    std::vector<std::pair<element, std::size_t>> left{{root, 0}};
    std::size_t values = 0;
    while (!left.empty()) {
        const auto [value, depth] = left.back();
        left.pop_back();
        // If the deepest nesting were 3, a list at depth 2 would pass and one at depth 3 would
        // not, while a number at depth 3 still would.
        const bool container = value.type() == element_type::ARRAY || value.type() == element_type::OBJECT;
        // Lists and records alike, empty or not, nest as deep as anything from outside may and no deeper.
        if (++values > kMostValues || (container && depth >= kDeepestNesting))
            return false;
        switch (value.type()) {
        case element_type::STRING:
            if (value.get_string().value_unsafe().size() > kLongestText)
                return false;
            break;
        case element_type::ARRAY: {
            const simdjson::dom::array items = value.get_array().value_unsafe();
            for (const element item : items)
                left.emplace_back(item, depth + 1);
            break;
        }
        case element_type::OBJECT: {
            const simdjson::dom::object fields = value.get_object().value_unsafe();
            for (const auto [key, member] : fields) {
                if (key.size() > kLongestText)
                    return false;
                left.emplace_back(member, depth + 1);
            }
            break;
        }
        default: break;
        }
    }
    return true;
}

// A missing key and a value that is no text both give an empty string.
std::string textOf(simdjson::dom::object record, std::string_view key) {
    std::string_view text;
    return record[key].get_string().get(text) == simdjson::SUCCESS ? std::string(text) : std::string();
}

} // namespace

std::optional<std::size_t> parseLength(std::string_view written) {
    // Longer than this, no body here could be so long.
    constexpr std::size_t kMostDigits = 9;
    std::size_t length = 0;
    if (written.empty() || written.size() > kMostDigits ||
        written.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Only one to nine digits get here, at most 999999999, so the conversion cannot fail; "007"
    // gives 7.
    std::from_chars(written.data(), written.data() + written.size(), length);
    return length;
}

std::optional<Envelope> readEnvelope(std::string_view body) {
    if (body.size() > kLongestBody)
        return std::nullopt;
    // The elements point into the parser's memory, so it has to outlive them; the envelope holds
    // copies.
    simdjson::dom::parser parser;
    element root;
    simdjson::dom::object record;
    if (parser.parse(body.empty() ? "" : body.data(), body.size()).get(root) != simdjson::SUCCESS ||
        root.get_object().get(record) || !keepsWithinLimits(root))
        return std::nullopt;
    return Envelope{textOf(record, "action"), textOf(record, "sid")};
}

} // namespace zanderly::sandbox
