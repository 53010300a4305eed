/*
 * Holds the table that ties each type of questline to its maker and its way of starting. The
 * lookup returns a pointer into this constant table, so it stays valid and nobody has to free it.
 */
#include "quests/questlines/QuestlineKinds.h"

#include "quests/questlines/DailyQuestline.h"
#include "quests/questlines/ObjectQuestline.h"
#include "quests/questlines/Plotline.h"

#include <algorithm>

namespace zanderly::quests {

namespace {

// Gives the different constructors one function signature, which the table's pointers need.
template <class Kind>
Ref<Questline> makeKind(const Value& row) {
    return make<Kind>(row);
}

constexpr QuestlineKind kKinds[] = {
    {Questline::TYPE_PLOTLINE, &makeKind<Plotline>, true},
    {Questline::TYPE_OBJECT_QUESTLINE, &makeKind<ObjectQuestline>, false},
    {Questline::TYPE_DAILY_QUESTLINE, &makeKind<DailyQuestline>, false},
    {Questline::TYPE_EVENT_QUESTLINE, nullptr, true},
};

} // namespace

const QuestlineKind* questlineKind(const Value& type) {
    const auto found = std::ranges::find_if(kKinds, [&](const QuestlineKind& kind) { return type == kind.type; });
    return found == std::end(kKinds) ? nullptr : found;
}

} // namespace zanderly::quests
