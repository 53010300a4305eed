/*
 * Collects the behaviour kinds that are added to it and hands them out in a repeatable order.
 * Calls to add append to one list shared by the whole program, while entries sorts a copy, so the
 * stored list keeps the order of registration.
 */
#include "script/behaviours/KindRegistry.h"

namespace zanderly::script::KindRegistry {

namespace {

/// Where several kinds have an action of one name, a simulation tries them in this order. Others follow by name.
constexpr std::string_view kOrder[] = {
    "properties",
    "controllers",
    "macros",
    "miscellaneous",
    "positioning_tile",
    "positioning_point",
    "assets",
    "dialog",
    "stack",
    "spawn",
    "statistics",
    "game",
    "controller_animal",
    "controller_antagonist",
    "controller_bout",
    "controller_building",
    "controller_collect",
    "controller_equipment",
    "controller_hero",
    "controller_hero_hut",
    "controller_ownership",
    "controller_popup",
    "controller_production",
    "controller_stash",
    "controller_state",
    "controller_supply_center",
    "controller_supply_trader",
    "controller_timeout",
    "controller_upgrade",
    "controller_quest_giver",
    "controller_ground_patch",
    "controller_collection",
    "controller_animal_moods",
};

std::vector<Entry>& registered() {
    // Built on first use, so add also works during the static initialization of other source
    // files, whichever of them runs first.
    static std::vector<Entry> entries;
    return entries;
}

auto rankOf(const Entry& entry) {
    // A kind outside kOrder gets the index past its end: "macros" ranks 2, while unlisted kinds
    // share 33 and are then told apart by name.
    return std::pair(std::ranges::find(kOrder, entry.kind) - std::begin(kOrder), entry.kind);
}

} // namespace

void add(Entry entry) {
    registered().push_back(entry);
}

std::vector<Entry> entries() {
    std::vector<Entry> sorted = registered();
    std::ranges::stable_sort(sorted, {}, rankOf);
    return sorted;
}

} // namespace zanderly::script::KindRegistry
