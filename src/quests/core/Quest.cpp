/*
 * Runs the start and complete scripts of a quest, at once when no panel is open and otherwise when
 * the open one closes. `onStart` and `onComplete` make that choice, and `runStart` and
 * `runComplete` do the work either way. `clean` withdraws both waiting calls, so a cleaned quest
 * runs no script late.
 */
#include "quests/core/Quest.h"

#include "link/analytics/AnalyticsManager.h"
#include "script/language/ExecutionContext.h"
#include "shell/G.h"
#include "shell/Screens.h"

namespace zanderly::quests {

namespace {

// Of everything that waits for the panel around an object to close, the quests' complete scripts run first and their
// start scripts last.
constexpr std::int32_t kCompleteWait = 4;
constexpr std::int32_t kStartWait = 0;

std::vector<std::string> requirementIds(const Value& row) {
    std::vector<std::string> ids;
    for (const Value id : row["requirements"].items())
        ids.push_back(id.toText());
    return ids;
}

// A row without a script, or with an empty one, is valid and runs nothing.
void runScript(const Value& script) {
    if (script.isList() && !script.empty())
        script::ExecutionContext::run(script);
}

} // namespace

// The base takes id and requirements from the row before it is moved into `_data`.
Quest::Quest(Value row) : RequirementHandler(row["id"].toText(), requirementIds(row)), _data(std::move(row)) {}

void Quest::clean() {
    RequirementHandler::clean();
    G::screens->panelClosed().remove(this, &Quest::runStart);
    G::screens->panelClosed().remove(this, &Quest::runComplete);
}

void Quest::onStart() {
    if (G::screens->panel())
        G::screens->panelClosed().addOnce(this, &Quest::runStart, ListenOptions(kStartWait).strong());
    else
        runStart();
}

void Quest::onComplete() {
    if (G::screens->panel())
        G::screens->panelClosed().addOnce(this, &Quest::runComplete, ListenOptions(kCompleteWait).strong());
    else
        runComplete();
}

void Quest::runStart() {
    runScript(_data["start"]);
}

void Quest::runComplete() {
    // Sent here and not in `onComplete`, so the report waits for the panel together with the
    // script, and is also sent for a quest that has no complete script.
    G::analyticsMgr->sendQuestFinish(_data["id"]);
    runScript(_data["complete"]);
}

} // namespace zanderly::quests
