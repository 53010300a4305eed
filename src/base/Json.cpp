#include "base/Json.h"

#include "base/DecodeLimits.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/ValueData.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <span>
#include <vector>

namespace zanderly::json {
namespace {

using simdjson::dom::element;

/// Documents up to this length are read by a parser kept for the process, whose buffers are then taken from the
/// system and filled by it once rather than at each call; a longer one, or one read while another thread holds the
/// kept parser, gets a parser of its own, freed after it.
constexpr std::size_t kLongestKeptDocument = std::size_t{4} << 20;
/// The kept parser is made again, small, for a document of a quarter or less of what it holds, so that one large
/// document leaves its buffers resident only until the next small one.
constexpr std::size_t kShrinkFactor = 4;
/// What the kept parser may hold whatever follows: buffers of a megabyte or so.
constexpr std::size_t kAlwaysKeptCapacity = std::size_t{256} << 10;

std::mutex keptParserMutex;
simdjson::dom::parser keptParser;

simdjson::dom::parser& keptParserFor(std::size_t length) {
    if (keptParser.capacity() > std::max(length * kShrinkFactor, kAlwaysKeptCapacity))
        keptParser = simdjson::dom::parser();
    return keptParser;
}

/// Turns the parser's tape into values in one pass from its start to its end. Each list and record is made with room
/// for the members that the tape counts, and filled in place.
class Converter {
public:
    Converter(const simdjson::dom::document& document, std::size_t documentLength)
        : _tape(document.tape.get()), _strings(document.string_buf.get()), _builder(documentLength) {}

    Value convert() {
        Value root;
        Value* slot = &root; // where the value that the tape holds at `at` goes
        std::size_t at = 1;  // past the root's mark
        for (;;) {
            const std::uint64_t word = _tape[at];
            switch (const auto type = static_cast<char>(word >> 56)) {
            case '[':
            case '{': {
                // The tape counts members up to its mask and gives that for any more; a longer one grows past its room.
                const auto count = static_cast<std::uint32_t>(word >> 32) & simdjson::internal::JSON_COUNT_MASK;
                const bool isRecord = type == '{';
                _open[_depth++] = {isRecord ? _builder.openRecord(*slot, count) : _builder.openList(*slot, count),
                                   isRecord};
                if (count == simdjson::internal::JSON_COUNT_MASK)
                    _builder.growsPastItsRoom();
                ++at;
                break;
            }
            case '"': _builder.putText(*slot, textAt(at++)); break;
            case 't': Value::Builder::put(*slot, true), ++at; break;
            case 'f': Value::Builder::put(*slot, false), ++at; break;
            case 'n': Value::Builder::put(*slot, nullptr), ++at; break;
            case 'l':
                Value::Builder::put(*slot, static_cast<double>(static_cast<std::int64_t>(_tape[at + 1]))), at += 2;
                break;
            case 'u': Value::Builder::put(*slot, static_cast<double>(_tape[at + 1])), at += 2; break;
            default: Value::Builder::put(*slot, std::bit_cast<double>(_tape[at + 1])), at += 2; break;
            }
            // Close what ends here, then find the place of the next member.
            for (char type = typeAt(at); _depth > 0 && (type == ']' || type == '}'); type = typeAt(++at))
                if (const Open& closed = _open[--_depth]; closed.isRecord)
                    Value::Builder::finishOpen(closed.container);
            if (_depth == 0) {
                _builder.complete(root);
                return root;
            }
            if (_depth > kDeepestNesting)
                throw DecodeError("Invalid JSON: nested too deeply");
            const Open& open = _open[_depth - 1];
            if (open.isRecord) {
                Field& field = Value::Builder::nextField(open.container);
                _builder.putText(field.key, textAt(at++));
                slot = &field.value;
            } else {
                slot = &Value::Builder::nextItem(open.container);
            }
        }
    }

private:
    struct Open {
        Value::Builder::Open container;
        bool isRecord;
    };

    char typeAt(std::size_t at) const { return static_cast<char>(_tape[at] >> 56); }

    std::string_view textAt(std::size_t at) const {
        const std::uint8_t* const start = _strings + (_tape[at] & simdjson::internal::JSON_VALUE_MASK);
        std::uint32_t length;
        std::memcpy(&length, start, sizeof length);
        return {reinterpret_cast<const char*>(start + sizeof length), length};
    }

    const std::uint64_t* _tape;
    const std::uint8_t* _strings;
    Value::Builder _builder;
    std::array<Open, kDeepestNesting + 1> _open;
    std::size_t _depth = 0;
};

void writeText(std::string& out, std::string_view source) {
    out += '"';
    for (const char c : text::repairUtf8(source)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<std::uint8_t>(c) < ' ')
                out += text::format("\\u{:04x}", static_cast<int>(c));
            else
                out += c;
        }
    }
    out += '"';
}

void write(std::string& out, const Value& value) {
    const char* separator = "";
    switch (value.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Boolean: out += value.toText(); break;
    case Value::Kind::Number: out += std::isfinite(value.toNumber()) ? value.toText() : "null"; break;
    case Value::Kind::Text: writeText(out, value.text()); break;
    case Value::Kind::List:
        out += '[';
        for (const Value item : value.items())
            write(out += std::exchange(separator, ","), item);
        out += ']';
        break;
    case Value::Kind::Record:
        out += '{';
        for (const auto [key, member] : value.fields()) {
            if (member.isUndefined())
                continue;
            writeText(out += std::exchange(separator, ","), key.text());
            write(out += ':', member);
        }
        out += '}';
        break;
    case Value::Kind::Bytes:
    case Value::Kind::Handle: throw TypeError("Bytes and handles have no JSON form");
    }
}

/// Reads the document where it lies when the bytes after it may be read too, as the parser's vector reads go past the
/// end; otherwise the parser copies it into a buffer of its own first.
Value decodeIn(std::string_view text, bool paddedInPlace) {
    if (text.size() > kLongestDocument)
        throw DecodeError("Invalid JSON: the document is too long");
    std::unique_lock kept(keptParserMutex, std::try_to_lock);
    simdjson::dom::parser ownParser;
    simdjson::dom::parser& parser =
        kept.owns_lock() && text.size() <= kLongestKeptDocument ? keptParserFor(text.size()) : ownParser;
    element root;
    const char* const start = text.empty() && !paddedInPlace ? "" : text.data();
    if (const auto error = parser.parse(start, text.size(), !paddedInPlace).get(root))
        throw DecodeError(std::string("Invalid JSON: ") + simdjson::error_message(error));
    return Converter(parser.doc, text.size()).convert();
}

} // namespace

void releaseKeptBuffers() {
    const std::unique_lock kept(keptParserMutex, std::try_to_lock);
    if (kept.owns_lock() && keptParser.capacity() > kAlwaysKeptCapacity)
        keptParser = simdjson::dom::parser();
}

Value decode(std::string_view text) {
    return decodeIn(text, false);
}

Value decode(const std::string& text) {
    return decodeIn(text, text.capacity() - text.size() >= simdjson::SIMDJSON_PADDING);
}

Value decode(const char* text) {
    return decodeIn(text, false);
}

std::string encode(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

} // namespace zanderly::json
