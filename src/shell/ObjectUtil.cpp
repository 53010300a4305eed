/*
 * Helpers for dynamic values: records are merged, searched and listed by key, lists are reduced,
 * expanded or turned into texts. The tree functions treat nested records as branches and `true` as
 * a leaf that stands for a whole branch.
 */
#include "shell/ObjectUtil.h"

namespace zanderly::shell::ObjectUtil {

// Later records win, and nested values are replaced whole: {a: 1, b: 2} and {b: 3} give {a: 1, b:
// 3}.
Value merge(std::initializer_list<Value> records) {
    Value merged = Value::record();
    for (const Value& record : records)
        for (const auto [key, value] : record.fields())
            merged.set(key, value);
    return merged;
}

std::vector<std::string> getProperties(const Value& record) {
    std::vector<std::string> keys;
    for (const auto [key, value] : record.fields())
        keys.push_back(key.toText());
    return keys;
}

// Answers the first match, or -1 if there is none, so test the result before using it as an index.
int getObjectPositionById(const Value& id, const Value& table) {
    for (std::size_t position = 0; position < table.size(); ++position)
        if (looseEquals(table[position]["id"], id))
            return static_cast<int>(position);
    return -1;
}

// The record answered is the one held in `node`, not a copy: `treeMerge` writes into it to fill
// the tree.
Value treeInsert(const Value& node, std::string_view item) {
    if (!node.has(item))
        node.set(item, Value::record());
    return node[item];
}

// Merging into an empty record builds new records at every level, so changes to the copy's
// branches leave the source alone.
Value treeCopy(const Value& source) {
    return treeMerge(Value::record(), source);
}

// Changes `lhs` in place and answers it. `true` absorbs anything below it from either side: {a:
// {b: true}} merged with {a: true} gives {a: true}, and so does the reverse, as a held `true` is
// no record to descend into.
Value treeMerge(const Value& lhs, const Value& rhs) {
    for (const auto [key, branch] : rhs.fields()) {
        if (branch == true)
            lhs.set(key, true);
        else if (const Value held = treeInsert(lhs, key.text()); held.isRecord())
            treeMerge(held, branch);
    }
    return lhs;
}

} // namespace zanderly::shell::ObjectUtil

namespace zanderly::shell::ArrayUtil {

// Keeps the first occurrence of each item, in the list's order. Each item is looked up in the
// result so far, so the cost grows with the square of a long list.
Value getUniqueArray(const Value& list) {
    Value unique = Value::list();
    for (const Value item : list.items())
        if (!unique.contains(item))
            unique.push(item);
    return unique;
}

// Expands pairs of item and count: [[7, 3], [9, 0]] gives [7, 7, 7]. A count of zero or less adds
// nothing.
Value flattenArray(const Value& pairs) {
    Value flat = Value::list();
    for (const Value pair : pairs.items())
        for (int count = pair[1].toInt32(); count > 0; --count)
            flat.push(pair[0]);
    return flat;
}

std::vector<std::string> arrayToStringVector(const Value& list) {
    std::vector<std::string> texts;
    for (const Value item : list.items())
        texts.push_back(item.toText());
    return texts;
}

std::vector<std::string> objectsToIds(const Value& rows) {
    std::vector<std::string> ids;
    for (const Value row : rows.items())
        ids.push_back(row["id"].toText());
    return ids;
}

} // namespace zanderly::shell::ArrayUtil
