#include "base/Json.h"

#include "base/DecodeLimits.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/ValueData.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <vector>

namespace zanderly::json {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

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

/// Turns the parser's tree into values, each list and record made with room for the members that the tree counts.
class Converter {
public:
    explicit Converter(std::size_t documentLength) : _builder(documentLength) {}

    /// `depth` is how deep `source` nests.
    Value convert(element source, std::size_t depth) {
        switch (source.type()) {
        case element_type::ARRAY: return convertList(source.get_array().value_unsafe(), depth + 1);
        case element_type::OBJECT: return convertRecord(source.get_object().value_unsafe(), depth + 1);
        default: return convertScalar(source);
        }
    }

private:
    Value convertScalar(element source) {
        switch (source.type()) {
        case element_type::STRING: return _builder.text(source.get_string().value_unsafe());
        case element_type::BOOL: return source.get_bool().value_unsafe();
        case element_type::NULL_VALUE: return nullptr;
        default: return source.get_double().value_unsafe();
        }
    }

    /// Members nest at `depth`. Scalars, most of a document, are made without a call of `convert` each.
    Value convertMember(element source, std::size_t depth) {
        if (depth > kDeepestNesting)
            throw DecodeError("Invalid JSON: nested too deeply");
        const element_type type = source.type();
        if (type != element_type::ARRAY && type != element_type::OBJECT)
            return convertScalar(source);
        return convert(source, depth);
    }

    // The tree counts members up to 2^24 - 1 and gives that for any more; a longer list grows past its room.
    Value convertList(simdjson::dom::array source, std::size_t depth) {
        Value list = _builder.list(static_cast<std::uint32_t>(source.size()));
        for (const element item : source)
            Value::Builder::push(list, convertMember(item, depth));
        return list;
    }

    Value convertRecord(simdjson::dom::object source, std::size_t depth) {
        Value record = _builder.record(static_cast<std::uint32_t>(source.size()));
        for (const auto [key, member] : source) {
            Value name = _builder.text(key);
            Value::Builder::add(record, std::move(name), convertMember(member, depth));
        }
        Value::Builder::finish(record);
        return record;
    }

    Value::Builder _builder;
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
    return Converter(text.size()).convert(root, 0);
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
