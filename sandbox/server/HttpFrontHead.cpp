#include "sandbox/server/HttpFrontHead.h"

#include "base/Text.h"
#include "sandbox/server/RequestLimits.h"
#include "sandbox/server/ServerKey.h"

#include <algorithm>
#include <cstring>

namespace zanderly::sandbox {
namespace {

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
/// Longer than this, a range's end is no position in any file here, and the library could not read it as a number.
constexpr std::size_t kMostRangeDigits = 18;

char lowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Whether two texts are the same but for the case of their ASCII letters; `lower` is written in lower case.
bool isNamed(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (lowerOf(text[at]) != lower[at])
            return false;
    return true;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Whether the text holds what a terminal or a log would act on, or what ends a line elsewhere than here.
bool holdsControls(std::string_view text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if ((code < 0x20 && c != '\t') || code == 0x7f)
            return true;
    }
    return false;
}

bool isToken(std::string_view name) {
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos))
            return false;
    return !name.empty();
}

/// How many ranges the library reads in a Range header's value, or nothing if it could read them otherwise: it takes
/// "bytes=" and ranges of digits around a dash, apart by commas with any spaces after them.
std::optional<std::size_t> countRanges(std::string_view value) {
    constexpr std::string_view kUnit = "bytes=";
    if (!value.starts_with(kUnit))
        return std::nullopt;
    value.remove_prefix(kUnit.size());
    std::size_t ranges = 0;
    for (std::size_t at = 0;; ++ranges) {
        if (ranges > 0)
            while (at < value.size() && isSpace(value[at]))
                ++at;
        const std::size_t dash = value.find('-', at);
        const std::size_t end = std::min(value.find(',', at), value.size());
        if (dash == std::string_view::npos || dash > end)
            return std::nullopt;
        for (const std::string_view digits : {value.substr(at, dash - at), value.substr(dash + 1, end - dash - 1)})
            if (digits.size() > kMostRangeDigits || digits.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
        if (end == value.size())
            return ranges + 1;
        at = end + 1;
    }
}

/// What one look at each header line of a head finds. A head may hold thousands of lines; each is looked at once,
/// without a copy.
struct Seen {
    int keys = 0;
    std::string_view key;
    /// A status to refuse the request with, if it has the key, or 0.
    int fault = 0;
    int hosts = 0;
    bool ownHost = false;
    bool foreignOrigin = false;
    int lengths = 0;
    std::string_view length;
    int encodings = 0;
    int ranges = 0;
    std::string_view range;
};

} // namespace

std::optional<Head> HeadReader::read(std::string_view bytes) {
    const char* const start = bytes.data();
    while (_scanned < bytes.size()) {
        const std::size_t left = bytes.size() - _scanned;
        const auto* feed = static_cast<const char*>(std::memchr(start + _scanned, '\n', left));
        const auto* back = static_cast<const char*>(std::memchr(start + _scanned, '\r', left));
        if (back == nullptr && feed == nullptr) {
            _scanned = bytes.size();
            break;
        }
        if (back == nullptr || (feed != nullptr && feed < back))
            return settle(bytes.substr(0, static_cast<std::size_t>(feed - start)), true);
        const auto at = static_cast<std::size_t>(back - start);
        // Its line feed may be on its way.
        if (at + 1 == bytes.size()) {
            _scanned = at;
            break;
        }
        if (bytes[at + 1] != '\n')
            return settle(bytes.substr(0, at), true);
        _scanned = at + 2;
        if (at >= 2 && bytes[at - 2] == '\r' && bytes[at - 1] == '\n') {
            if (_scanned > kLongestHead)
                return Head{.refusal = kHeadTooLarge};
            Head head = settle(bytes.substr(0, at - 2), false);
            head.length = _scanned;
            return head;
        }
    }
    return bytes.size() >= kLongestHead ? std::optional(Head{.refusal = kHeadTooLarge}) : std::nullopt;
}

Head HeadReader::settle(std::string_view head, bool broken) const {
    // A line that ends otherwise is read one way here and another by the library, and so is any line after it.
    if (broken) {
        const std::size_t whole = head.rfind("\r\n");
        head = whole == std::string_view::npos ? std::string_view() : head.substr(0, whole);
    }
    const std::size_t requestEnd = std::min(head.find("\r\n"), head.size());
    const std::string_view requestLine = head.substr(0, requestEnd);
    const std::string hostName = text::format("127.0.0.1:{}", _port);
    const std::string localName = text::format("localhost:{}", _port);
    const std::string hostOrigin = "http://" + hostName;
    const std::string localOrigin = "http://" + localName;
    Seen seen;
    for (std::size_t at = requestEnd + 2; at < head.size() + 2 && requestEnd < head.size();) {
        const std::size_t end = std::min(head.find("\r\n", at), head.size());
        const std::string_view line = head.substr(at, end - at);
        at = end + 2;
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value =
            colon == std::string_view::npos ? std::string_view() : trimmed(line.substr(colon + 1));
        // A line folded onto the one before it, a name that the library would read with its spaces, or what a
        // terminal or a log would act on.
        if (colon == std::string_view::npos || !isToken(name) || holdsControls(line))
            seen.fault = kBadRequest;
        switch (name.size()) {
        case 4:
            if (isNamed(name, "host")) {
                ++seen.hosts;
                seen.ownHost = isNamed(value, hostName) || isNamed(value, localName);
            }
            break;
        case 5:
            if (isNamed(name, "range")) {
                ++seen.ranges;
                seen.range = value;
            }
            break;
        case 6:
            if (isNamed(name, "origin"))
                seen.foreignOrigin =
                    seen.foreignOrigin || (!isNamed(value, hostOrigin) && !isNamed(value, localOrigin));
            break;
        case 13:
            if (isNamed(name, "authorization")) {
                ++seen.keys;
                seen.key = value;
            }
            break;
        case 14:
            if (isNamed(name, "content-length")) {
                ++seen.lengths;
                seen.length = value;
            }
            break;
        case 17:
            if (isNamed(name, "transfer-encoding"))
                ++seen.encodings;
            break;
        default: break;
        }
        // The library decodes these from percent signs, and would read what was not read here.
        if ((isNamed(name, "range") || isNamed(name, "content-length") || isNamed(name, "transfer-encoding")) &&
            value.find('%') != std::string_view::npos)
            seen.fault = kBadRequest;
    }
    // Before anything else: a request without the key learns nothing of what else it does wrong.
    if (seen.keys != 1 || !_key->admits(seen.key))
        return {.refusal = kUnauthorized};
    if (broken || seen.fault != 0 || requestLine.empty() || holdsControls(requestLine))
        return {.refusal = kBadRequest};
    // The library takes the first of each, and the gate would have to guess which.
    if (seen.lengths > 1 || seen.ranges > 1 || seen.encodings > 1)
        return {.refusal = kBadRequest};
    if (seen.encodings == 1)
        return {.refusal = kLengthRequired};
    // A page that the player opens may send to this port, under any name that leads to it.
    if (seen.hosts != 1 || !seen.ownHost || seen.foreignOrigin)
        return {.refusal = kForbidden};
    Head settled{.passed = text::format("{}\r\nHost: {}\r\n", requestLine, hostName)};
    if (seen.lengths == 1) {
        const std::optional<std::size_t> declared = parseLength(seen.length);
        if (!declared)
            return {.refusal = kBadRequest};
        settled.bodyLength = *declared;
        settled.passed += text::format("Content-Length: {}\r\n", *declared);
    }
    if (seen.ranges == 1) {
        const std::optional<std::size_t> count = countRanges(seen.range);
        if (!count)
            return {.refusal = kBadRequest};
        if (*count == 1)
            settled.passed += text::format("Range: {}\r\n", seen.range);
    }
    if (settled.bodyLength > kLongestBody)
        return {.refusal = kTooLarge};
    settled.passed += "\r\n";
    return settled;
}

} // namespace zanderly::sandbox
