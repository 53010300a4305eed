/*
 * Carries a questline's quests from locked to active, unrewarded and rewarded, and ends the
 * questline once none is left to do or its time is up. A quest enters through addQuest, from init,
 * a saved state or its lock, and leaves the active list in onQuestCompleted, which queues it for
 * the popup. Handing out its reward later moves its id from the unrewarded to the completed set.
 * Both ways of ending meet in reportComplete, which fires the completion signal once. Popups wait
 * while a panel is open, so completion can be reported before the player sees it.
 */
#include "quests/questlines/Questline.h"

#include "base/Numbers.h"
#include "economy/drops/DropManager.h"
#include "gui/GUIContainer.h"
#include "gui/MobileUIScale.h"
#include "gui/images/GUIImage.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "quests/core/Quest.h"
#include "quests/core/QuestLock.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/QuestlineKinds.h"
#include "quests/requirements/RequirementListener.h"
#include "script/ScriptError.h"
#include "script/language/ExecutionContext.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "shell/events/ScreenEvents.h"

namespace zanderly::quests {

namespace {

// What waits for the panel around an object to close runs in this order, after the quests' complete scripts.
constexpr std::int32_t kQuestPopupWait = 2;
constexpr std::int32_t kQuestlinePopupWait = 1;
/// How far below the middle of the screen the rewards of a quest spring up, in reference units.
constexpr double kRewardDropBelowCentre = 44;

void announce(std::string_view kind, const std::string& questId) {
    const auto target = make<script::TargetId>(kind, questId);
    G::uris->notification({kind}, *target).dispatch();
}

// The static collector stands in while there is no quest manager, so a questline can be built
// before one exists.
std::vector<std::string> questsOf(const std::string& questlineId) {
    if (G::questMgr)
        return G::questMgr->questsOf(questlineId);
    return QuestManager::collectQuests(questlineId);
}

} // namespace

Ref<Questline> Questline::getInstance(const Value& row) {
    const QuestlineKind* kind = questlineKind(row["type"]);
    if (!kind || !kind->make)
        throw std::runtime_error("Questline type not yet supported");
    return kind->make(row);
}

// The id is read before the row is moved away, and the quest list needs the id. Members initialise
// in the order of their declaration, so id, data and quests must keep that order in the class.
Questline::Questline(Value row) : _id(row["id"].toText()), _data(std::move(row)), _quests(questsOf(_id)) {}

void Questline::init(const Value& state) {
    _completedQuestQueue = Value::list();
    _startedAfresh = !state.isRecord();
    if (state.isRecord())
        restore(state);
    // Quests that the saved state already placed are skipped. The others, such as one that was
    // still locked when saved, start now or wait behind their lock.
    for (const std::string& questId : _quests) {
        if (isQuestActive(questId) || isQuestRewarded(questId) || isQuestUnrewarded(questId) ||
            _questLocks.contains(questId))
            continue;
        const Value locks = G::cnt->getData(T::QUESTS, questId)["locks"];
        if (G::unlockMgr->isUnlocked(locks))
            addQuest(questId);
        else
            _questLocks[questId] = make<QuestLock>(questId, locks, [this](const std::string& id) { addQuest(id); });
    }
    // Without quests there is nothing to reward: completion is reported with no popup, script or
    // timer.
    if (_quests.empty()) {
        onComplete(false);
        return;
    }
    if (!_startedAfresh) {
        // What was done but not handed out before the restart is shown again, and a questline saved all done ends.
        showQuestCompletePopup();
        if (isComplete())
            onComplete();
    }
    // A questline that completed above must not start ticking, or it would later time out as well.
    if (isTimed() && !_completeReported)
        setupTimeout();
}

void Questline::restore(const Value& state) {
    if (state["properties"].isRecord())
        _properties = state["properties"];
    // The saved flag tells whether the reward was handed out: {a: true, b: false} makes a
    // rewarded, while b is still owed and goes back into the popup queue.
    for (const auto [questId, rewarded] : state["completed_quests"].fields()) {
        if (!knowsQuest(questId.toText()))
            continue;
        if (rewarded.truthy()) {
            _completedQuests.insert(questId.toText());
        } else {
            _unrewardedQuests.insert(questId.toText());
            _completedQuestQueue.push(questId);
        }
    }
    for (const auto [questId, requirements] : state["active_quests"].fields()) {
        // A quest listed as both completed and active stays completed. A malformed requirement
        // entry becomes an empty record, because a null state would make addQuest announce the
        // quest as newly started.
        if (knowsQuest(questId.toText()) && !isQuestRewarded(questId.toText()) && !isQuestUnrewarded(questId.toText()))
            addQuest(questId.toText(), requirements.isRecord() ? requirements : Value::record());
    }
}

// An unknown id is reported and skipped, so one quest removed from the content does not stop the
// rest from being restored.
bool Questline::knowsQuest(const std::string& questId) const {
    if (std::find(_quests.begin(), _quests.end(), questId) != _quests.end())
        return true;
    script::reportScriptError(text::format("Unknown quest {} of questline {}", questId, _id));
    return false;
}

void Questline::clean() {
    // Later calls return here, so cleaning twice does nothing more.
    if (std::exchange(_cleaned, true))
        return;
    stopTicking();
    // The member is emptied before the walk, so nothing that a quest's clean sets off can change
    // the list being iterated.
    for (const auto& [questId, quest] : std::exchange(_activeQuests, {}))
        quest->clean();
    for (const auto& [questId, lock] : std::exchange(_questLocks, {}))
        lock->clean();
    onCompleteSignal.removeAll();
    onTextUpdateSignal.removeAll();
    onIconUpdateSignal.removeAll();
    onProgressSignal.removeAll();
}

std::string Questline::getQuestIconText() const {
    if (isTimed()) {
        // The subtraction is done in doubles, because an unsigned one would wrap once the end has
        // passed; a late icon shows zero.
        const double left = std::max(0.0, static_cast<double>(_timeout) - G::timeMgr->getCurrentTime());
        return link::LockitUtil::getFormattedTimeText(toInt32(left));
    }
    return text::format("{}/{}", _unrewardedQuests.size() + _completedQuests.size(), _quests.size());
}

void Questline::showQuestCompletePopup() {
    if (_completedQuestQueue.empty())
        return;
    // The queue is left untouched while waiting, so quests that finish meanwhile join the same
    // popup. The check runs again when the panel closes.
    if (G::screens->panel()) {
        G::screens->panelClosed().addOnce(this, &Questline::showQuestCompletePopup,
                                          ListenOptions(kQuestPopupWait).strong());
        return;
    }
    // The queue is replaced before the popup opens, so a completed quest is passed to it once.
    const Value shown = std::exchange(_completedQuestQueue, Value::list());
    G::screens->openPopup(shell::PopupEnum::QUESTLINE_POPUP, *this, std::string(), shown);
}

void Questline::grantReward(std::string_view questId) {
    if (!isQuestUnrewarded(questId))
        throw std::runtime_error("Quest not in ungranted quests");
    const Value rewards = getQuestData(questId)["rewards"];
    const Point at{shell::StageUtil::stageWidth() / 2,
                   shell::StageUtil::stageHeight() / 2 + kRewardDropBelowCentre * G::uiScale->scale()};
    G::dropMgr->dropAtTop(at, rewards);
    G::analyticsMgr->sendPropertyChangeArray(rewards, link::PropertySourcesEnum::QUEST);
    // Moving the id last means that the check at the top refuses a second grant of the same quest.
    markRewarded(questId);
    onIconUpdateSignal.dispatch();
}

void Questline::markRewarded(std::string_view questId) {
    if (const auto found = _unrewardedQuests.find(questId); found != _unrewardedQuests.end()) {
        _unrewardedQuests.erase(found);
        _completedQuests.insert(std::string(questId));
    }
}

void Questline::grantRemaining(const Value& questIds) {
    for (const Value questId : questIds.items()) {
        // Quests granted since the list was made, and ids listed twice, are skipped here, since
        // grantReward throws for them.
        if (isQuestUnrewarded(questId.toText()))
            grantReward(questId.toText());
    }
    if (isComplete() && !isRewardAvailable())
        clean();
}

bool Questline::isQuestActive(std::string_view questId) const {
    return static_cast<bool>(getQuest(questId));
}

Ref<Quest> Questline::getQuest(std::string_view questId) const {
    for (const auto& [id, quest] : _activeQuests) {
        if (id == questId)
            return quest;
    }
    return nullptr;
}

Value Questline::getQuestData(std::string_view questId) const {
    return G::cnt->getData(T::QUESTS, questId);
}

bool Questline::isComplete() const {
    return std::ranges::all_of(
        _quests, [this](const std::string& questId) { return isQuestRewarded(questId) || isQuestUnrewarded(questId); });
}

bool Questline::isTimed() const {
    return _data["timeout"].toNumber() > 0;
}

Value Questline::stateRecord() const {
    // The end time is written to a clone, which leaves the live properties unchanged.
    const Value properties = _properties.clone();
    if (isTimed() && _timeout > 0)
        properties.set("timeout", _timeout);
    const Value completed = Value::record();
    for (const std::string& questId : _quests) {
        // Active and locked quests are left out of this record. A locked one is stored nowhere,
        // and init checks its lock again.
        if (isQuestRewarded(questId) || isQuestUnrewarded(questId))
            completed.set(questId, isQuestRewarded(questId));
    }
    const Value active = Value::record();
    for (const auto& [questId, quest] : _activeQuests) {
        const Value requirements = Value::record();
        for (const std::string& requirementId : quest->getRequirementIds()) {
            const Ref<RequirementListener> listener = quest->getRequirement(requirementId);
            // A restored listener counts the targets that persist at its address again.
            const double counted =
                listener ? listener->getProgress() - static_cast<double>(listener->persistingCount()) : 0;
            const double required = listener ? listener->getRequired() : 0;
            // With 5 required and 3 counted, 2 of them persisting, 3 - 2 = 1 is kept and 4 is
            // saved as missing. After the restart the 2 persisting targets count again and leave
            // 2, as before.
            requirements.set(requirementId, toInt32(std::max(0.0, required - counted)));
        }
        active.set(questId, requirements);
    }
    return Value::record({
        {"id", _id},
        {"properties", properties},
        {"completed_quests", completed},
        {"active_quests", active},
    });
}

// A saved end time wins over the row's duration, so a restart does not extend the questline.
// Started afresh at second 1000 with a timeout of 600, it ends at 1600.
void Questline::setupTimeout() {
    const double saved = _properties["timeout"].toNumber();
    _timeout = saved > 0 ? toUint32(saved) : toUint32(G::timeMgr->getCurrentTime() + _data["timeout"].toNumber());
    G::timeMgr->addToTimerAndCall(this, &Questline::onUpdate);
}

void Questline::onTimeout() {
    const Value consolation = _data["consolation"];
    G::analyticsMgr->sendPropertyChangeArray(consolation, link::PropertySourcesEnum::QUESTLINE);
    // The consolation is tied to the closing of the timeout popup, so it is set up before that
    // popup opens.
    G::dropMgr->delayedDropAtScreenCenter(consolation, shell::PopupClosedEvent::TYPE,
                                          economy::DropManager::popupNamed(shell::PopupEnum::QUESTLINE_TIMEOUT_POPUP));
    G::c2s->timeout_questline(_id);
    runCompleteScript();
    G::screens->openPopup(shell::PopupEnum::QUESTLINE_TIMEOUT_POPUP, _data);
    // The report must come before clean, which removes the listeners of the completion signal.
    reportComplete();
    clean();
}

void Questline::onUpdate() {
    const double now = G::timeMgr->getCurrentTime();
    // The exchange stores the new step while comparing it with the old one. The field starts at
    // -1, which no step equals, so the first tick updates the text.
    if (const std::int64_t step = shownTimeStep(now); step != std::exchange(_shownTimeStep, step))
        onTextUpdateSignal.dispatch();
    if (now >= _timeout) {
        // The tick stops first, so the timeout cannot be handled again on a later tick.
        stopTicking();
        onTimeout();
    }
}

// Leaves the questline uncleaned, because its last quests may still be unrewarded; grantRemaining
// cleans it after the rewards are out.
void Questline::onComplete(bool withPopup) {
    if (_completeReported)
        return;
    stopTicking();
    if (withPopup) {
        const Value rewards = _data["rewards"];
        G::analyticsMgr->sendPropertyChangeArray(rewards, link::PropertySourcesEnum::QUESTLINE);
        G::dropMgr->delayedDropAtScreenCenter(
            rewards, shell::PopupClosedEvent::TYPE,
            economy::DropManager::popupNamed(shell::PopupEnum::QUESTLINE_COMPLETED_POPUP));
        showQuestlineCompletePopup();
    }
    // This does not wait for the completion popup, which an open panel may hold back.
    reportComplete();
}

void Questline::reportComplete() {
    // The flag is set before the dispatch, so a listener that leads back here does not fire the
    // signal again.
    if (std::exchange(_completeReported, true))
        return;
    onCompleteSignal.dispatch(_id, isRepeatable());
}

std::int64_t Questline::shownTimeStep(double now) const {
    // The icon shows the time left in its two largest units from days and hours, else in minutes and seconds.
    constexpr std::int64_t kDay = 86'400;
    constexpr std::int64_t kHour = 3'600;
    constexpr std::int64_t kMinute = 60;
    const std::int64_t left = toInt64(std::max(0.0, static_cast<double>(_timeout) - now));
    const std::int64_t unit = left >= kDay ? kHour : left >= kHour ? kMinute : 1;
    // Whole units fill the high part and the unit size the low part, which stays below a day's
    // seconds. So 25 hours give 25 * 86400 + 3600 = 2163600 and 25 seconds give 2160001: equal
    // counts of different units stay apart.
    return left / unit * kDay + unit;
}

std::int32_t Questline::visualPriority(std::string_view key) {
    return G::cnt->getParameter("questline_visual_priority")[key].toInt32();
}

void Questline::runCompleteScript() const {
    const Value script = _data["complete"];
    if (script.isList() && !script.empty())
        script::ExecutionContext::run(script);
}

void Questline::placeIconImage(gui::GUIContainer& icon, const Ref<gui::GUIImage>& image, Point at, double rotation,
                               bool touchable, const std::function<void()>& onTap) const {
    image->setRotation(rotation);
    image->setMouseEnabled(touchable);
    if (touchable) {
        image->containerId = _id;
        // The handler keeps its own copy of the callback, since the reference is only good during
        // this call.
        if (onTap)
            image->onTap(image.get(), [onTap] { onTap(); });
    }
    icon.add(image, at);
}

// The quest is listed and its signals are connected before its init, so that whatever init reports
// finds it in place.
void Questline::addQuest(const std::string& questId, const Value& state) {
    const Value row = getQuestData(questId);
    if (!row.isRecord()) {
        script::reportScriptError(text::format("Unknown quest {} of questline {}", questId, _id));
        return;
    }
    const auto quest = make<Quest>(row);
    _activeQuests.emplace_back(questId, quest);
    quest->progress.add(this, &Questline::onQuestProgress);
    quest->completed.addOnce(this, &Questline::onQuestCompleted);
    if (const auto lock = _questLocks.find(questId); lock != _questLocks.end()) {
        // This call may come from the lock's own callback. The local reference keeps the lock
        // alive after the map lets go of it.
        const Ref<QuestLock> waited = lock->second;
        _questLocks.erase(lock);
        waited->clean();
    }
    // A null state marks a fresh start. A restored quest was announced when it first started and
    // stays quiet.
    if (state.isNullish()) {
        announce("quests_started", questId);
        G::questMgr->queueStartedQuest(questId);
        G::questMgr->questStarted.dispatch(questId);
    }
    quest->init(state);
}

void Questline::onQuestProgress(const std::string& questId) {
    onProgressSignal.dispatch(questId);
}

void Questline::onQuestCompleted(const std::string& questId) {
    if (isQuestRewarded(questId) || isQuestUnrewarded(questId))
        throw std::runtime_error("Quest is already completed!");
    // The id joins the unrewarded set before any signal goes out, so listeners already see the
    // quest as done.
    _unrewardedQuests.insert(questId);
    const auto running = std::ranges::find_if(_activeQuests, [&](const auto& entry) { return entry.first == questId; });
    if (running != _activeQuests.end()) {
        running->second->progress.remove(this, &Questline::onQuestProgress);
        running->second->completed.remove(this, &Questline::onQuestCompleted);
        _activeQuests.erase(running);
    }
    onTextUpdateSignal.dispatch();
    onIconUpdateSignal.dispatch();
    announce("quests_finished", questId);
    G::questMgr->questCompleted.dispatch(questId);
    _completedQuestQueue.push(questId);
    // The quest is queued before this call, and its popup is asked for before the questline's own
    // completion.
    showQuestCompletePopup();
    if (isComplete())
        onComplete();
}

void Questline::showQuestlineCompletePopup() {
    if (G::screens->panel()) {
        G::screens->panelClosed().addOnce(this, &Questline::showQuestlineCompletePopup,
                                          ListenOptions(kQuestlinePopupWait).strong());
        return;
    }
    // The script runs here and not in onComplete, so it is held back together with the popup.
    runCompleteScript();
    G::screens->openPopup(shell::PopupEnum::QUESTLINE_COMPLETED_POPUP, _data, getQuestIcon());
}

void Questline::stopTicking() {
    G::timeMgr->timer.remove(this, &Questline::onUpdate);
}

} // namespace zanderly::quests
