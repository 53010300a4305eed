#include "link/content/TablePreparation.h"

#include "base/Numbers.h"
#include "link/Content.h"

#include "shell/T.h"
#include "world/tiles/TileCoords.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace zanderly::link {

namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;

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
    return sorting.order == Order::Descending ? -number : number;
}

template <class KeyOf>
void sortRows(const Value& table, KeyOf keyOf) {
    std::multimap<std::invoke_result_t<KeyOf, Value>, Value> sorted;
    for (const Value row : table.items())
        sorted.emplace(keyOf(row), row);
    table.clear();
    for (const auto& [key, row] : sorted)
        table.push(row);
}

std::int32_t tileAt(const Value& coordinate, int tileCount) {
    return toInt32(std::clamp(std::floor(coordinate.toNumber() / world::kTileSize), 0.0, tileCount - 1.0));
}

std::optional<Cell> tileOf(const Value& positioning) {
    if (positioning["_type_"] == "positioning_point")
        return Cell{tileAt(positioning["x"], world::kMapColumns), tileAt(positioning["y"], world::kMapRows)};
    if (positioning["_type_"] == "positioning_tile")
        return Cell{positioning["col"].toInt32(), positioning["row"].toInt32()};
    return std::nullopt;
}

} // namespace

void distributeMapObjects(const Value& maps, const Value& expansions) {
    std::map<Cell, Value> byCorner;
    std::int32_t width = 0;
    for (const Value expansion : expansions.items()) {
        byCorner[{expansion["column"].toInt32(), expansion["row"].toInt32()}] = expansion;
        width = expansion["width"].toInt32();
    }
    if (width <= 0)
        return;

    for (const Value map : maps.items()) {
        const std::string mapId = map["id"].toText();
        for (const Value object : map["objects"].items()) {
            const std::optional<Cell> tile = tileOf(object["positioning"]);
            if (!tile)
                continue;
            const auto [column, row] = *tile;
            const auto square = byCorner.find({column - column % width, row - row % width});
            if (square == byCorner.end())
                continue;
            if (!square->second[mapId].isList())
                square->second.set(mapId, Value::list());
            square->second[mapId].push(object);
        }
    }
}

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
