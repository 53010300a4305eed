/*
 * Tracks one achievement through three states, waiting, running and complete, and derives its
 * progress from the listeners of its requirements. `start` hooks `submit` to the progress signal,
 * so each step is announced through the current manager until `onComplete` unhooks it and raises
 * the alert with the rewards. An achievement completed before the load makes no listeners, and its
 * steps come from content instead.
 */
#include "quests/achievements/Achievement.h"

#include "economy/alerts/AlertsManager.h"
#include "link/Content.h"
#include "quests/achievements/AchievementManager.h"
#include "quests/requirements/RequirementListener.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::quests {
namespace {

std::vector<std::string> requirementIdsOf(const Value& row) {
    std::vector<std::string> ids;
    for (const Value id : row["requirements"].items())
        ids.push_back(id.toText());
    return ids;
}

std::uint32_t amountOf(std::string_view requirementId) {
    return G::cnt->getData(T::REQUIREMENTS, requirementId)["amount"].toUint32();
}

} // namespace

// The base reads the row before it is moved into `_row`; after that only `_row` may be read, as
// `_groupId` does.
Achievement::Achievement(Value row)
    : RequirementHandler(row["id"].toText(), requirementIdsOf(row)), _row(std::move(row)),
      _groupId(_row["group"].toText()) {}

void Achievement::initCompleted() {
    _completedAtLoad = true;
}

void Achievement::start(const Value& state) {
    // Set before `init`, which may find everything met at once: `isComplete` is false for an
    // achievement that has not started.
    _started = true;
    progress.add(this, &Achievement::submit);
    init(state);
}

void Achievement::submit() {
    if (const Ref<AchievementManager>& manager = AchievementManager::current())
        manager->progressed.dispatch(*this);
}

double Achievement::getProgress() const {
    // Its requirements have no listeners until its level starts, and nothing counts until then.
    if (isWaiting())
        return 0;
    const std::vector<std::string>& ids = getRequirementIds();
    if (ids.empty())
        return 1;
    double sum = 0;
    for (const std::string& id : ids) {
        const Ref<RequirementListener> listener = getRequirement(id);
        // With one requirement at 3 of 10 and another without a listener, the result is (0.3 + 1)
        // / 2 = 0.65. A required amount of zero also counts as 1, which avoids the division.
        sum += listener && listener->getRequired() > 0
                   ? static_cast<double>(listener->getProgress()) / listener->getRequired()
                   : 1;
    }
    return sum / static_cast<double>(ids.size());
}

std::uint32_t Achievement::getStepsCurrent() const {
    std::uint32_t steps = 0;
    if (isWaiting())
        return steps;
    for (const std::string& id : getRequirementIds()) {
        const Ref<RequirementListener> listener = getRequirement(id);
        // Without a listener the requirement counts as met, with its full amount from content.
        // Negative progress counts as 0, since the cast would turn it into a huge number.
        steps += listener ? static_cast<std::uint32_t>(std::max(0, listener->getProgress())) : amountOf(id);
    }
    return steps;
}

std::uint32_t Achievement::getStepsTotal() const {
    // Read from content and not from listeners, so the total is also known while the achievement
    // waits.
    std::uint32_t steps = 0;
    for (const std::string& id : getRequirementIds())
        steps += amountOf(id);
    return steps;
}

void Achievement::onComplete() {
    // Unhooked first, so the submission below is the last one and later progress is not announced.
    progress.remove(this, &Achievement::submit);
    submit();
    namespace AlertEnum = shell::AlertEnum;
    G::alertsMgr->registerAlert({AlertEnum::PROFILE, AlertEnum::ACHIEVEMENTS, _groupId, getId()}, _row["rewards"]);
}

} // namespace zanderly::quests
