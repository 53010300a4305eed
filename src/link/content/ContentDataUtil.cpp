/*
 * Walks nested argument lists recursively and stops at the first usable answer, with the search by
 * name built on the general one.
 */
#include "link/content/ContentDataUtil.h"

namespace zanderly::link::ContentDataUtil {

Value getFromArgs(const Value& args, std::string_view name) {
    return getFromArgsWithCheck(args, [name](const Value& entry) {
        const Value entryName = entry[0];
        return entryName.text() == name ? entry[1] : Value::null();
    });
}

Value getFromArgsWithCheck(const Value& args, const std::function<Value(const Value& entry)>& test) {
    for (const Value entry : args.items()) {
        // An entry with its own arguments is only descended into and never handed to the test
        // itself.
        Value found = entry.has("args") ? getFromArgsWithCheck(entry["args"], test) : test(entry);
        if (!found.isNullish())
            return found;
    }
    return nullptr;
}

} // namespace zanderly::link::ContentDataUtil
