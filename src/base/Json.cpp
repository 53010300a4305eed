#include "base/Json.h"

#include "base/DecodeLimits.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <simdjson.h>

#include <cmath>

namespace zanderly::json {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

Value convert(element source, std::size_t depth);

Value convertList(simdjson::dom::array source, std::size_t depth) {
    std::vector<Value> items;
    items.reserve(source.size());
    for (const element item : source)
        items.push_back(convert(item, depth));
    return Value::listOf(std::move(items));
}

Value convertRecord(simdjson::dom::object source, std::size_t depth) {
    std::vector<Field> fields;
    fields.reserve(source.size());
    for (const auto [key, member] : source)
        fields.push_back({key, convert(member, depth)});
    return Value::recordOf(std::move(fields));
}

Value convert(element source, std::size_t depth) {
    if (depth > kDeepestNesting)
        throw DecodeError("Invalid JSON: nested too deeply");
    switch (source.type()) {
    case element_type::ARRAY: return convertList(source.get_array().value_unsafe(), depth + 1);
    case element_type::OBJECT: return convertRecord(source.get_object().value_unsafe(), depth + 1);
    case element_type::STRING: return source.get_string().value_unsafe();
    case element_type::BOOL: return source.get_bool().value_unsafe();
    case element_type::NULL_VALUE: return nullptr;
    default: return source.get_double().value_unsafe();
    }
}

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

} // namespace

Value decode(std::string_view text) {
    if (text.size() > kLongestDocument)
        throw DecodeError("Invalid JSON: the document is too long");
    simdjson::dom::parser parser;
    element root;
    if (const auto error = parser.parse(text.empty() ? "" : text.data(), text.size()).get(root))
        throw DecodeError(std::string("Invalid JSON: ") + simdjson::error_message(error));
    return convert(root, 0);
}

std::string encode(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

} // namespace zanderly::json
