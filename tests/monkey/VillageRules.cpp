/*
 * Judges the state of a village without changing it. One check walks the running game's balances
 * and the tiles under its objects and returns a line for each fault, an empty list meaning none.
 * Another turns a saved player state into sorted text lines, so that two states can be compared
 * line by line, and the last function tells the two kinds of line apart by their spaces.
 */
#include "monkey/VillageRules.h"

#include "base/Json.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/Tile.h"

#include <algorithm>
#include <map>

namespace zanderly::monkey {

std::vector<std::string> brokenRules() {
    std::vector<std::string> faults;
    for (const auto [name, amount] : G::property->getRaw().fields())
        if (amount.isNumber() && amount.toNumber() < 0)
            faults.push_back(text::format("The player has {} {}", amount, name));

    // Tiles are ordered by address, so an entry stands for one tile object, and it holds the id of
    // the first object found there.
    std::map<Ref<world::Tile>, Value, decltype([](const auto& a, const auto& b) { return a.get() < b.get(); })> taken;
    for (const Ref<world::WorldObject>& object : G::objects->all()) {
        const Value positioning = object->positioning ? object->positioning->getData() : Value();
        // Objects without a positioning, or with one of another type, take no tile and may overlap
        // others.
        if (positioning["_type_"] != "positioning_tile")
            continue;
        world::ObjectMask mask(positioning["mask"]);
        mask.setPosition(object->positioning->getTileCoords());
        // Emplace leaves an existing entry alone, so a third object on a tile is reported against
        // the first one, not the second.
        for (const Ref<world::Tile>& tile : mask.tiles())
            if (const auto [first, isNew] = taken.emplace(tile, object->getData()["id"]); !isNew)
                faults.push_back(text::format("{} and {} share {}", first->second, object->getData()["id"],
                                              tile->coords.toString()));
    }
    return faults;
}

std::vector<std::string> census(const Value& playerState) {
    std::vector<std::string> lines;
    for (const Value object : playerState["objects"].items()) {
        const Value positioning = object["positioning"];
        const bool standsStill = positioning["_type_"] == "positioning_tile";
        // An object reads as "house 12 3,4", and one that does not stand on a tile as "house 12 "
        // with its last space kept. The test for property lines counts these spaces, so both must
        // change together.
        lines.push_back(text::format("{} {} {}", object["id"], json::encode(object["uid"]),
                                     standsStill ? text::format("{},{}", positioning["col"], positioning["row"]) : ""));
    }
    for (const auto [name, amount] : playerState["properties"].fields())
        if (amount.isNumber())
            lines.push_back(text::format("{} {}", name, amount));
    // Sorting makes the order in which a state lists its objects irrelevant to a comparison.
    std::ranges::sort(lines);
    return lines;
}

bool levelWaitsForPickup(const Value& properties) {
    const std::int32_t level = properties[shell::GameEnum::LEVEL].toInt32();
    const std::int32_t needed = G::cnt->getData(T::LEVELS, std::to_string(level))["next_level_xp"].toInt32();
    // With 100 needed, 100 experience gives true and 99 gives false. A level that needs 0 gives
    // false, whatever the experience.
    return needed > 0 && needed <= properties[shell::GameEnum::XP].toInt32();
}

bool isPropertyLine(const std::string& line) {
    // An object's line has its place after its id and uid, even when that is empty.
    return std::ranges::count(line, ' ') == 1;
}

} // namespace zanderly::monkey
