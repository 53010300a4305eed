#include "sandbox/server/HttpFrontHead.h"

#include "base/Text.h"
#include "sandbox/server/RequestLimits.h"
#include "sandbox/server/ServerKey.h"

#include <algorithm>
#include <span>
#include <vector>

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

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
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

bool isControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t') || code == 0x7f;
}

bool isTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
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

/// Whether a header's name is that one, written in lower case, in whatever case it comes.
bool isNamed(std::string_view name, std::string_view lower) {
    return name.size() == lower.size() && std::ranges::equal(name, lower, [](char one, char other) {
               return (one >= 'A' && one <= 'Z' ? one - 'A' + 'a' : one) == other;
           });
}

/// A line of a head, split at its first colon; an empty name where it has none.
struct Line {
    std::string_view whole;
    std::string_view name;
    std::string_view value;
};

/// The lines of the head, the request line first: a head may hold thousands, and each is looked at without a copy.
std::vector<Line> linesOf(std::string_view head) {
    std::vector<Line> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(head.find("\r\n", at), head.size());
        const std::string_view line = head.substr(at, end - at);
        const std::size_t colon = line.find(':');
        lines.push_back({line, colon == std::string_view::npos ? std::string_view() : line.substr(0, colon),
                         colon == std::string_view::npos ? std::string_view() : trimmed(line.substr(colon + 1))});
        if (end == head.size())
            return lines;
        at = end + 2;
    }
}

} // namespace

std::optional<Head> HeadReader::read(std::string_view bytes) {
    for (; _scanned < bytes.size(); ++_scanned) {
        const char c = bytes[_scanned];
        if (c == '\n')
            return settle(bytes.substr(0, _scanned), true);
        if (c != '\r')
            continue;
        // Its line feed may be on its way.
        if (_scanned + 1 == bytes.size())
            break;
        if (bytes[_scanned + 1] != '\n')
            return settle(bytes.substr(0, _scanned), true);
        ++_scanned;
        if (_scanned >= 3 && bytes.substr(_scanned - 3, 4) == "\r\n\r\n") {
            const std::size_t length = _scanned + 1;
            if (length > kLongestHead)
                return Head{.refusal = kHeadTooLarge};
            Head head = settle(bytes.substr(0, length - 4), false);
            head.length = length;
            return head;
        }
    }
    return bytes.size() >= kLongestHead ? std::optional(Head{.refusal = kHeadTooLarge}) : std::nullopt;
}

Head HeadReader::settle(std::string_view head, bool broken) const {
    std::vector<Line> lines = linesOf(head);
    // A line that ends otherwise is read one way here and another by the library, and so is any line after it.
    if (broken)
        lines.pop_back();
    const std::span<const Line> headers = lines.empty() ? std::span<const Line>() : std::span(lines).subspan(1);
    // Before anything else: a request without the key learns nothing of what else it does wrong.
    const auto isKey = [](const Line& line) { return isNamed(line.name, "authorization"); };
    const auto key = std::ranges::find_if(headers, isKey);
    if (std::ranges::count_if(headers, isKey) != 1 || !_key->admits(key->value))
        return {.refusal = kUnauthorized};
    if (broken || lines.empty() || std::ranges::any_of(lines.front().whole, isControl))
        return {.refusal = kBadRequest};

    const std::string hostName = text::format("127.0.0.1:{}", _port);
    const std::string localName = text::format("localhost:{}", _port);
    int hosts = 0;
    bool ownHost = false;
    bool foreignOrigin = false;
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> ranges;
    int encodings = 0;
    for (const Line& line : headers) {
        // A line folded onto the one before it, a name that the library reads with its spaces, a value that it
        // decodes from percent signs or that holds what a terminal or a log would act on.
        if (line.whole.empty() || isSpace(line.whole.front()) || line.name.empty() ||
            !std::ranges::all_of(line.name, isTokenCharacter) || std::ranges::any_of(line.value, isControl) ||
            line.value.find('%') != std::string_view::npos)
            return {.refusal = kBadRequest};
        if (isNamed(line.name, "host")) {
            ++hosts;
            ownHost = lowered(line.value) == hostName || lowered(line.value) == localName;
        } else if (isNamed(line.name, "origin")) {
            foreignOrigin = foreignOrigin || (lowered(line.value) != "http://" + hostName &&
                                              lowered(line.value) != "http://" + localName);
        } else if (isNamed(line.name, "content-length")) {
            lengths.push_back(line.value);
        } else if (isNamed(line.name, "transfer-encoding")) {
            ++encodings;
        } else if (isNamed(line.name, "range")) {
            ranges.push_back(line.value);
        }
    }
    // The library takes the first of each, and the gate would have to guess which.
    if (lengths.size() > 1 || ranges.size() > 1 || encodings > 1)
        return {.refusal = kBadRequest};
    if (encodings == 1)
        return {.refusal = kLengthRequired};
    // A page that the player opens may send to this port, under any name that leads to it.
    if (hosts != 1 || !ownHost || foreignOrigin)
        return {.refusal = kForbidden};
    Head settled{.passed = text::format("{}\r\nHost: {}\r\n", lines.front().whole, hostName)};
    if (!lengths.empty()) {
        const std::optional<std::size_t> declared = parseLength(lengths.front());
        if (!declared)
            return {.refusal = kBadRequest};
        settled.bodyLength = *declared;
        settled.passed += text::format("Content-Length: {}\r\n", *declared);
    }
    if (!ranges.empty()) {
        const std::optional<std::size_t> count = countRanges(ranges.front());
        if (!count)
            return {.refusal = kBadRequest};
        if (*count == 1)
            settled.passed += text::format("Range: {}\r\n", ranges.front());
    }
    if (settled.bodyLength > kLongestBody)
        return {.refusal = kTooLarge};
    settled.passed += "\r\n";
    return settled;
}

} // namespace zanderly::sandbox
