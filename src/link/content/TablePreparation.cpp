/*
 * Puts freshly installed tables into the order that a fixed list of sortings gives, each by one
 * field and one kind of order. Each row gets a key, a text or a number, and sortRows rebuilds the
 * table in place from the sorted keys. The shop's tabs are filtered separately, into a new list.
 */
#include "link/content/TablePreparation.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "shell/T.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zanderly::link {

namespace {

enum class Order { Ascending, Descending, AsText, ByBookPriority };

struct Sorting {
    std::string_view table;
    std::string_view field;
    Order order;
};

constexpr Sorting kSortings[] = {
    {T::SUPPLY_CENTER_ITEMS, "id", Order::AsText},
    {T::WAREHOUSE_TABS, "position", Order::Ascending},
    {T::SHOP_TABS, "position", Order::Descending},
    {T::TEMPLATE, "id", Order::AsText},
    {T::SHOP_OBJECTS, "priority", Order::Ascending},
    {T::OBJECT_CONSTRUCTIONS, "priority", Order::ByBookPriority},
    {T::ANIMAL_RANKING_REWARDS, "start_place", Order::Ascending},
    {T::ANIMAL_DETAILS, "position", Order::Ascending},
    {T::COLLECTIONS, "position", Order::Ascending},
    {T::IAP_SHOP_TABS, "position", Order::Descending},
    {T::IAP_SHOP_OBJECTS, "id", Order::AsText},
    {T::BOOK_TABS, "position", Order::Ascending},
    {T::ANIMAL_MOODS, "position", Order::Ascending},
    {T::AVATARS, "position", Order::Ascending},
    {T::ACHIEVEMENT_GROUPS, "order", Order::Ascending},
};

// Rows without a book come after those with a smaller priority, but still before a book whose
// priority is no number, which ranks at infinity.
constexpr double kPriorityWithoutBook = std::numeric_limits<std::int32_t>::max();

/// Rows without a number come last: NaN would leave the sort without an order.
double rankOf(const Value& row, const Sorting& sorting) {
    Value holder = row;
    if (sorting.order == Order::ByBookPriority) {
        holder = row["visual"]["book"];
        if (holder.isNullish())
            return kPriorityWithoutBook;
    }
    const double number = holder[sorting.field].toNumber();
    if (std::isnan(number))
        return kInfinity;
    // Negated, so that one ascending sort serves both directions: positions 1, 3 and 2 get the
    // keys -1, -3 and -2 and come out as 3, 2, 1. The NaN check comes first, so rows without a
    // number are last either way.
    return sorting.order == Order::Descending ? -number : number;
}

template <class KeyOf>
void sortRows(const Value& table, KeyOf keyOf) {
    // A multimap keeps rows with equal keys in the order they were added, so ties stay as they
    // were in the table. It also holds the rows while the table is cleared.
    std::multimap<std::invoke_result_t<KeyOf, Value>, Value> sorted;
    for (const Value row : table.items())
        sorted.emplace(keyOf(row), row);
    table.clear();
    for (const auto& [key, row] : sorted)
        table.push(row);
}

} // namespace

void sortTables(const Content& content) {
    for (const Sorting& sorting : kSortings) {
        const Value table = content.getTable(sorting.table);
        if (sorting.order == Order::AsText)
            sortRows(table, [&](const Value& row) { return row[sorting.field].toText(); });
        else
            sortRows(table, [&](const Value& row) { return rankOf(row, sorting); });
    }
}

Value withoutEditorTabs(const Value& shopTabs) {
    Value kept = Value::list();
    for (const Value tab : shopTabs.items()) {
        if (tab["type"] != T::TEMPLATE)
            kept.push(tab);
    }
    return kept;
}

} // namespace zanderly::link
