/*
 * Keeps one daily questline going at a time. While none is active, onUpdate waits for the last
 * window to end, then requests the first daily row whose locks are open, or leaves locks to make
 * the request later. The server's answer arrives in setQuestline, which stores the day's data and
 * starts the questline through the manager; its completion sets onUpdate waiting again.
 */
#include "quests/questlines/DailyQuestlineHandler.h"

#include "base/Numbers.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "quests/core/QuestLock.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/ScriptError.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"

namespace zanderly::quests {

namespace {

const link::Reply kSetQuestline{"set_daily_questline"};

bool isDaily(const Value& row) {
    return row["type"] == Questline::TYPE_DAILY_QUESTLINE;
}

} // namespace

void DailyQuestlineHandler::init() {
    // Registered before onUpdate can send a request, so that the answer finds its listener.
    G::dispatcher->responseMgr.registerListener(this, kSetQuestline, &DailyQuestlineHandler::onSetQuestline);
    const Value info = G::playerState["daily_questline_info"];
    _active = info["active"].truthy();
    _quests = info["quests"].isRecord() ? info["quests"] : Value::record();
    _timeout = toUint32(info["timeout"].toNumber());
    G::questMgr->questlineCompleted.add(this, &DailyQuestlineHandler::onQuestlineComplete);
    // With a questline active there is nothing to request; onQuestlineComplete resumes the
    // waiting.
    if (!_active)
        G::timeMgr->addToTimerAndCall(this, &DailyQuestlineHandler::onUpdate);
}

// The three checks come before any change, so a rejected answer leaves the stored day, the timer
// and the locks as they were.
void DailyQuestlineHandler::setQuestline(const Value& state, const Value& questline) {
    const std::string id = questline["id"].toText();
    const Value row = G::cnt->getData(T::QUESTLINES, id);
    if (!row.isRecord() || !isDaily(row)) {
        script::reportScriptError(text::format("The server sends an unknown daily questline: {}", id));
        return;
    }
    // One daily questline runs at a time: a second would take the first one's requirements from it.
    const std::vector<Ref<Questline>>& running = G::questMgr->activeQuestlines();
    if (std::ranges::any_of(running, [](const Ref<Questline>& other) { return isDaily(other->data()); })) {
        script::reportScriptError(text::format("The server sends daily questline {} while one runs", id));
        return;
    }
    // One whose window has already ended would time out at once and ask for the next, which could be the same, without
    // end: it counts as no answer, and the next start asks again.
    const std::uint32_t timeout = toUint32(state["timeout"].toNumber());
    // The end itself is already outside the window: with a timeout of 1000, time 999 passes and
    // 1000 is rejected, matching the test in onUpdate.
    if (G::timeMgr->getCurrentTime() >= timeout) {
        script::reportScriptError(text::format("The server sends daily questline {}, whose window has ended", id));
        return;
    }
    // Stored before addQuestline, because the daily questline reads its requirements and end time
    // from this handler.
    _active = state["active"].truthy();
    _quests = state["quests"].isRecord() ? state["quests"] : Value::record();
    _timeout = timeout;
    G::timeMgr->timer.remove(this, &DailyQuestlineHandler::onUpdate);
    cleanLocks();
    G::questMgr->questlineCompleted.add(this, &DailyQuestlineHandler::onQuestlineComplete);
    // The state is a record in either case, so the manager neither queues the id as a fresh start
    // nor runs the start script.
    G::questMgr->addQuestline(id, questline.isRecord() ? questline : Value::record({{"id", id}}));
}

void DailyQuestlineHandler::onSetQuestline(const Value& data) {
    setQuestline(data["state"], data["questline"]);
}

// The listener on questlineCompleted is not removed here; the manager's own clean clears that
// signal.
void DailyQuestlineHandler::clean() {
    if (G::dispatcher)
        G::dispatcher->responseMgr.unregister(this, kSetQuestline, &DailyQuestlineHandler::onSetQuestline);
    G::timeMgr->timer.remove(this, &DailyQuestlineHandler::onUpdate);
    cleanLocks();
    _quests = Value::record();
}

Value DailyQuestlineHandler::stateRecord() const {
    return Value::record({{"active", _active}, {"quests", _quests.clone()}, {"timeout", _timeout}});
}

void DailyQuestlineHandler::onUpdate() {
    if (G::timeMgr->getCurrentTime() < _timeout)
        return;
    // Leaves the timer before looking for a row, so that a request is not repeated on every tick
    // while its answer is under way.
    G::timeMgr->timer.remove(this, &DailyQuestlineHandler::onUpdate);
    for (const Value row : QuestManager::rowsOf(T::QUESTLINES).items()) {
        if (!isDaily(row))
            continue;
        const std::string id = row["id"].toText();
        // The first open row in table order wins. If A is closed and B open, A gets a lock, B is
        // requested, the request cleans A's lock, and later rows are not looked at.
        if (G::unlockMgr->isUnlocked(row["locks"])) {
            requestDailyQuestline(id);
            return;
        }
        if (!_locks.contains(id))
            _locks[id] =
                make<QuestLock>(id, row["locks"], [this](const std::string& opened) { requestDailyQuestline(opened); });
    }
}

void DailyQuestlineHandler::onQuestlineComplete(const std::string& id) {
    if (!isDaily(G::cnt->getData(T::QUESTLINES, id)))
        return;
    // A questline finished early does not bring the next one forward: done at 600 with a timeout
    // of 1000, the request goes out once the time reaches 1000.
    _active = false;
    G::timeMgr->addToTimerAndCall(this, &DailyQuestlineHandler::onUpdate);
}

void DailyQuestlineHandler::requestDailyQuestline(const std::string& id) {
    // Sent before the locks are cleaned, since the id may be a reference to text that one of those
    // locks owns.
    G::c2s->start_questline(id);
    cleanLocks();
}

void DailyQuestlineHandler::cleanLocks() {
    for (const auto& [id, lock] : std::exchange(_locks, {}))
        lock->clean();
}

} // namespace zanderly::quests
