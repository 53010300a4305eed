/*
 * Tests queued events against the type and data the server asked for, and gives a filter a text
 * that does not depend on field order.
 */
#include "shell/events/IngameEventFilter.h"

#include "base/Text.h"

#include <algorithm>

namespace zanderly::shell {

bool IngameEventFilter::matches(const QueuedEvent& event) const {
    if (!_type.isNullish() && _type.text() != event.type)
        return false;
    // Settled before the event's data is made, so a filter on type alone never runs that closure.
    if (_data.empty())
        return true;
    const Value serverData = event.getAdditionalServerData();
    for (const auto [key, wanted] : _data.fields())
        if (!serverData.has(key) || (!wanted.isNullish() && !looseEquals(wanted, serverData[key])))
            return false;
    return true;
}

std::string IngameEventFilter::toString() const {
    std::vector<Field> conditions = _data.fields().toVector();
    // Sorted by key, so that data {b: 2, a: 1} and {a: 1, b: 2} for type "x" both give
    // "x;a:1;b:2".
    std::ranges::sort(conditions, {}, [](const Field& field) { return field.key.text(); });
    std::string canonical = _type.textOr("null");
    for (const auto& [key, value] : conditions)
        canonical += text::format(";{}:{}", key, value.truthy() ? value : nullptr);
    return canonical;
}

} // namespace zanderly::shell
