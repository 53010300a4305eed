#include "quests/achievements/AchievementManager.h"

#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementGroup.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::quests {
namespace {

// Asked for only once the achievements wait for it.
const link::Reply kSetAchievements{"set_achievements", link::Reply::Unheard::IsAnError};

void reportBadReply(std::string_view problem, const Value& value) {
    G::handleContentError(
        shell::InfoType::BAD_FUNCTION_CALL_FROM_SERVER,
        Value::record({{"functionName", kSetAchievements.action()}, {"problem", problem}, {"value", value}}));
}

bool isAchievement(const Value& id) {
    return id.isText() && !G::cnt->getData(T::ACHIEVEMENTS, id).isNullish();
}

/// The ids of known achievements; anything else is reported and left out.
text::Set completedIds(const Value& completed) {
    text::Set ids;
    if (!completed.isNullish() && !completed.isList())
        reportBadReply("completed is no list", completed);
    for (const Value id : completed.items()) {
        if (isAchievement(id))
            ids.insert(id.toText());
        else
            reportBadReply("an unknown completed achievement", id);
    }
    return ids;
}

/// A saved state for every requirement of the row and no other, since an achievement finishes when as many
/// requirements as its row lists are met. Content may have gained a requirement since the state was kept, which then
/// starts from nothing, or lost one, which no longer counts.
Value requirementState(const Value& id, const Value& saved) {
    Value state = Value::record();
    for (const Value requirement : G::cnt->getData(T::ACHIEVEMENTS, id)["requirements"].items()) {
        const std::string key = requirement.toText();
        const Value missing = saved[key];
        state.set(key, missing.isNullish() ? G::cnt->getData(T::REQUIREMENTS, key)["amount"] : missing);
    }
    return state;
}

/// The saved states of known achievements; anything else is reported and left out, and starts afresh if due.
Value activeStates(const Value& active) {
    Value states = Value::record();
    if (!active.isNullish() && !active.isRecord())
        reportBadReply("active is no record", active);
    if (!active.isRecord())
        return states;
    for (const auto [id, state] : active.fields()) {
        if (!isAchievement(id))
            reportBadReply("an unknown active achievement", id);
        else if (!state.isRecord())
            reportBadReply("a requirement state that is no record", state);
        else
            states.set(id.text(), requirementState(id, state));
    }
    return states;
}

} // namespace

void AchievementManager::init() {
    clean();
    for (const Value row : G::cnt->getTable(T::ACHIEVEMENTS).items())
        groupOf(row["group"].toText()).addData(row);
    G::dispatcher->responseMgr.registerOnce(this, kSetAchievements, &AchievementManager::onSetAchievements);
    // Hooked here and not in the answer, so that a reload before it comes still cleans.
    G::c2s->gameWillReload.addOnce(this, &AchievementManager::clean);
    G::c2s->get_achievements();
}

void AchievementManager::clean() {
    postingEnded.dispatch();
    if (G::dispatcher &&
        G::dispatcher->responseMgr.isRegistered(this, kSetAchievements, &AchievementManager::onSetAchievements))
        G::dispatcher->responseMgr.unregister(this, kSetAchievements, &AchievementManager::onSetAchievements);
    for (const Ref<AchievementGroup>& group : std::exchange(_groups, {}))
        group->clean();
    _inited = false;
}

Ref<Achievement> AchievementManager::getAchievement(std::string_view id) const {
    for (const Ref<AchievementGroup>& group : _groups)
        for (const Ref<Achievement>& achievement : group->getAchievements())
            if (achievement->getId() == id)
                return achievement;
    return nullptr;
}

AchievementGroup& AchievementManager::groupOf(const std::string& id) {
    for (const Ref<AchievementGroup>& group : _groups)
        if (group->getId() == id)
            return *group;
    return *_groups.emplace_back(make<AchievementGroup>(id));
}

void AchievementManager::onSetAchievements(const Value& data) {
    postingStarted.dispatch();
    // Read as a first load, a reply that is no record would start every finished achievement again, to alert and pay
    // once more: the achievements wait for the next load instead.
    if (!data.isRecord()) {
        reportBadReply("the data is no record", data);
        return;
    }
    const text::Set completed = completedIds(data["completed"]);
    const Value active = activeStates(data["active"]);
    const Value started = Value::list();
    _inited = true;
    for (const Ref<AchievementGroup>& group : std::vector(_groups))
        group->init(started, active, completed);
    if (!started.empty())
        G::c2s->new_achievements(started);
}

} // namespace zanderly::quests
