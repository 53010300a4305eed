/*
 * Runs a questline on data that the handler holds for the day: its requirements replace those in
 * the content row, and its end time sets the timeout. When time runs out, open rewards are paid
 * before the questline reports its end and cleans itself.
 */
#include "quests/questlines/DailyQuestline.h"

#include "economy/drops/DropManager.h"
#include "gui/images/GUIAssets.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/DailyQuestlineHandler.h"
#include "script/ScriptError.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"

namespace zanderly::quests {

namespace {

constexpr Point kAssetAt{26, -30};

} // namespace

DailyQuestline::DailyQuestline(Value row) : Questline(std::move(row)) {
    setPriority(visualPriority(TYPE_DAILY_QUESTLINE));
}

Ref<gui::GUIContainer> DailyQuestline::getQuestIcon(double rotation, std::function<void()> onTap) {
    auto icon = make<gui::GUIContainer>();
    placeIconImage(*icon, gui::GUIAssets::getAsset(data()["img"].toText(), {.allowAlpha = true}), kAssetAt, rotation,
                   true, onTap);
    return icon;
}

Value DailyQuestline::getQuestData(std::string_view questId) const {
    Value row = Questline::getQuestData(questId);
    const Ref<DailyQuestlineHandler> handler = G::questMgr ? G::questMgr->dailyQuestlineHandler() : nullptr;
    if (!row.isRecord() || !handler)
        return row;
    const Value today = handler->quests()[questId];
    // Reported once per quest because this method may be asked for the same quest many times.
    if (!today.isList()) {
        // The row's own requirements stand in.
        if (_reported.emplace(questId).second)
            script::reportScriptError(text::format("The day's questline gives no requirements for {}", questId));
        return row;
    }
    // The row belongs to the content and today's list to the handler, so both are cloned to keep
    // changes to the result out of them.
    Value copy = row.clone();
    copy.set("requirements", today.clone());
    return copy;
}

void DailyQuestline::setupTimeout() {
    const Ref<DailyQuestlineHandler> handler = G::questMgr->dailyQuestlineHandler();
    // Set before joining the timer, which calls onUpdate at once.
    setTimeout(handler ? handler->timeout() : 0);
    G::timeMgr->addToTimerAndCall(this, &DailyQuestline::onUpdate);
}

void DailyQuestline::onTimeout() {
    // What was done and not handed out is paid now, and marked so that no popup that still waits pays it again.
    for (const std::string& questId : quests()) {
        if (isQuestUnrewarded(questId)) {
            G::dropMgr->dropAtScreenCenter(getQuestData(questId)["rewards"]);
            markRewarded(questId);
        }
    }
    // Must precede reportComplete: the manager then dispatches questlineCompleted, on which the
    // handler may at once request the next daily questline, and the server should hear of this end
    // first.
    G::c2s->timeout_questline(getId());
    runCompleteScript();
    reportComplete();
    clean();
}

} // namespace zanderly::quests
