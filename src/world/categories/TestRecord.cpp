/*
 * Recognises a script of exactly one plain "satisfies" record and extracts its name and arguments,
 * giving nothing for any other shape.
 */
#include "world/categories/TestRecord.h"

namespace zanderly::world {

std::optional<TestRecord> testRecordOf(const Value& script) {
    if (!script.isList() || script.size() != 1)
        return std::nullopt;
    const Value record = script[0];
    if (!record.isRecord() || record["type"] != "satisfies" || !record["name"].isText())
        return std::nullopt;
    // One further field, such as a target, refuses the whole script, so a caller never drops a
    // part it does not understand.
    for (const auto [field, value] : record.fields())
        if (field != "type" && field != "name" && field != "args")
            return std::nullopt;
    // No arguments at all are as good as an empty list.
    const Value args = record.has("args") ? record["args"] : Value::list();
    if (!args.isList())
        return std::nullopt;
    // Argument values stay unchecked here; callers that need constants ask isConstant().
    for (const Value pair : args.items())
        if (!pair.isList() || pair.size() != 2 || !pair[0].isText())
            return std::nullopt;
    return TestRecord{record["name"].toText(), args};
}

bool isConstant(const Value& value) {
    return value.isText() || value.isNumber() || value.kind() == Value::Kind::Boolean || value.isNullish();
}

} // namespace zanderly::world
