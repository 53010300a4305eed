/*
 * Moves questlines between three lists, the offered, the active and the ended with rewards left,
 * beside a set of completed ids. Restores, opened locks and server answers all pass through
 * addQuestline, which takes over a waiting offer or makes a new questline. Its onCompleteSignal
 * leads to questlineDone, which takes it off the active list and tells listeners. Ids of fresh
 * starts gather in two queues, which the next message to the server empties once init has
 * finished.
 */
#include "quests/core/QuestManager.h"

#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "quests/core/QuestLock.h"
#include "quests/questlines/DailyQuestlineHandler.h"
#include "quests/questlines/Questline.h"
#include "quests/questlines/QuestlineKinds.h"
#include "script/ScriptError.h"
#include "script/language/ExecutionContext.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {

namespace {

bool isLockTriggerable(const Value& type) {
    const QuestlineKind* kind = questlineKind(type);
    return kind && kind->startsByLocks;
}

/// Whether the factory makes the row's kind; a row that it cannot make is reported.
bool hasKind(const Value& row) {
    // A kind can be known and still have no factory in make, so both are tested.
    const Value type = row["type"];
    if (const QuestlineKind* kind = questlineKind(type); kind && kind->make)
        return true;
    script::reportScriptError(text::format("Questline {} is of a type that no questline has: {}", row["id"], type));
    return false;
}

} // namespace

QuestManager::QuestManager() : _dailyQuestlineHandler(make<DailyQuestlineHandler>()) {}

void QuestManager::constructed() {
    QuestProgress::constructed();
    if (G::unlockMgr)
        G::unlockMgr->followQuests(*this);
}

void QuestManager::init() {
    // The handler comes first because a daily questline restored below takes its end time and its
    // quests' requirements from it.
    _dailyQuestlineHandler->init();
    // Completed ids are read before the active records, so that a record of a completed questline
    // is reported below instead of making addQuestline throw.
    for (const Value id : G::playerState["completed_questlines"].items())
        _completedQuestlines.insert(id.toText());
    for (const Value record : G::playerState["active_questlines"].items()) {
        const std::string id = record["id"].toText();
        const Value row = G::cnt->getData(T::QUESTLINES, id);
        if (!row.isRecord())
            script::reportScriptError(text::format("The player state names an unknown questline: {}", id));
        else if (isQuestlineCompleted(id) || activeQuestline(id))
            script::reportScriptError(text::format("The player state has questline {} twice", id));
        else if (hasKind(row))
            addQuestline(id, record);
    }
    // Runs after the restore, so that a questline already in progress is not started afresh.
    startLockedQuestlines();
    // Set last: ids queued by the starts above stay in their queues until a message is built after
    // this point.
    _inited = true;
}

void QuestManager::startLockedQuestlines() {
    for (const Value row : rowsOf(T::QUESTLINES).items()) {
        const std::string id = row["id"].toText();
        // hasKind reports what it rejects, so it is asked last, just for rows that would otherwise
        // start.
        if (isQuestlineCompleted(id) || activeQuestline(id) || !isLockTriggerable(row["type"]) || !hasKind(row))
            continue;
        // An open QuestLock calls back while it is made, before the map holds it, and addQuestline
        // would then find no lock to clean. Open rows therefore start directly.
        if (G::unlockMgr->isUnlocked(row["locks"]))
            addQuestline(id);
        else
            _questlineLocks[id] =
                make<QuestLock>(id, row["locks"], [this](const std::string& opened) { onQuestlineUnlocked(opened); });
    }
}

void QuestManager::onQuestlineUnlocked(const std::string& id) {
    // A lock can call again after closing and reopening, and addQuestline throws for a completed
    // or active id.
    if (!isQuestlineCompleted(id) && !activeQuestline(id))
        addQuestline(id);
}

void QuestManager::clean() {
    // The exchange empties each of these members before its contents are cleaned, so code reached
    // from those cleans finds it empty, and so does a second call.
    if (const Ref<DailyQuestlineHandler> handler = std::exchange(_dailyQuestlineHandler, nullptr))
        handler->clean();
    for (const Ref<Questline>& questline : std::exchange(_activeQuestlines, {}))
        questline->clean();
    for (const auto& [id, lock] : std::exchange(_questlineLocks, {}))
        lock->clean();
    _awaitingQuestlines.clear();
    _endedQuestlines.clear();
    _completedQuestlines.clear();
    availableQuestlineUpdate.removeAll();
    questStarted.removeAll();
    questCompleted.removeAll();
    questlineCompleted.removeAll();
    _startedQuestlines = Value::list();
    _startedQuests = Value::list();
    _questsByQuestline.reset();
    _inited = false;
}

void QuestManager::addAwaitingQuestline(std::string_view id, world::WorldObject& giver) {
    const Value row = G::cnt->getData(T::QUESTLINES, id);
    if (!row.isRecord()) {
        script::reportScriptError(text::format("A giver offers an unknown questline: {}", id));
        return;
    }
    Awaiting offer{.id = std::string(id), .questline = Questline::getInstance(row), .giver = giver};
    // A replaced offer keeps its place in the order, while a new id goes to the end.
    const auto earlier = std::ranges::find(_awaitingQuestlines, id, &Awaiting::id);
    if (earlier != _awaitingQuestlines.end())
        *earlier = std::move(offer);
    else
        _awaitingQuestlines.push_back(std::move(offer));
    availableQuestlineUpdate.dispatch();
}

void QuestManager::removeAwaitingQuestline(std::string_view id) {
    const auto offer = std::ranges::find(_awaitingQuestlines, id, &Awaiting::id);
    if (offer == _awaitingQuestlines.end())
        return;
    // This Ref keeps the questline alive once its entry is erased, so that it can be cleaned after
    // it has left the list.
    const Ref<Questline> withdrawn = offer->questline;
    _awaitingQuestlines.erase(offer);
    withdrawn->clean();
    availableQuestlineUpdate.dispatch();
}

// Also throws for an active id and for one that is neither offered nor in the content; init and
// the lock paths test for this first.
void QuestManager::addQuestline(std::string_view id, const Value& state) {
    if (isQuestlineCompleted(id))
        throw std::runtime_error("Questline is already completed");
    if (activeQuestline(id))
        throw std::runtime_error("Questline is already active");
    Ref<Questline> questline;
    if (const auto offer = std::ranges::find(_awaitingQuestlines, id, &Awaiting::id);
        offer != _awaitingQuestlines.end()) {
        questline = offer->questline;
        _awaitingQuestlines.erase(offer);
    } else {
        const Value row = G::cnt->getData(T::QUESTLINES, id);
        if (!row.isRecord())
            throw std::runtime_error(text::format("Unknown questline: {}", id));
        questline = Questline::getInstance(row);
    }
    // Listed and subscribed before init, so that a completion reported during init reaches
    // questlineDone and is found there.
    _activeQuestlines.push_back(questline);
    questline->onCompleteSignal.addOnce(this, &QuestManager::questlineDone);
    // However the questline came to start, its lock has served its purpose and must not call back
    // later.
    if (const auto lock = _questlineLocks.find(id); lock != _questlineLocks.end()) {
        const Ref<QuestLock> waited = lock->second;
        _questlineLocks.erase(lock);
        waited->clean();
    }
    // A fresh start is queued for the server and runs the start script. Any record as state, even
    // one with just an id, skips both.
    if (state.isNullish()) {
        _startedQuestlines.push(id);
        const Value start = questline->data()["start"];
        if (start.isList() && !start.empty())
            script::ExecutionContext::run(start);
    }
    availableQuestlineUpdate.dispatch();
    questline->init(state);
}

void QuestManager::questlineDone(const std::string& id, bool repeatable) {
    // A repeatable questline stays out of the completed set, or addQuestline would refuse it the
    // next time.
    if (!repeatable)
        _completedQuestlines.insert(id);
    const auto ended = std::ranges::find_if(_activeQuestlines,
                                            [&](const Ref<Questline>& questline) { return questline->getId() == id; });
    if (ended != _activeQuestlines.end()) {
        // Questlines whose rewards have since been handed out are dropped here, when another one
        // ends. Until then they linger in the list, which is why endedWithRewardsLeft filters
        // again.
        std::erase_if(_endedQuestlines,
                      [](const Ref<Questline>& questline) { return !questline->isRewardAvailable(); });
        if ((*ended)->isRewardAvailable())
            _endedQuestlines.push_back(*ended);
        _activeQuestlines.erase(ended);
    }
    // Dispatched after the removal, so that a listener that starts a questline does not find this
    // one still active.
    questlineCompleted.dispatch(id);
    availableQuestlineUpdate.dispatch();
}

Value QuestManager::flushBackendQuestlinesQueue() {
    return std::exchange(_startedQuestlines, Value::list());
}

Value QuestManager::flushBackendQuestsQueue() {
    return std::exchange(_startedQuests, Value::list());
}

void QuestManager::addToEnvelope(link::ClientToServer& session) {
    // The lambda captures nothing and looks up G::questMgr for each message, so it does not depend
    // on the manager that existed when it was added.
    session.addEnvelopePart([](const Value& meta, const Value&) {
        if (G::questMgr && G::questMgr->isInited()) {
            meta.set("questlines", G::questMgr->flushBackendQuestlinesQueue());
            meta.set("quests", G::questMgr->flushBackendQuestsQueue());
        }
    });
}

void QuestManager::queueStartedQuest(std::string_view questId) {
    _startedQuests.push(questId);
}

const std::vector<std::string>& QuestManager::questsOf(const std::string& questlineId) {
    // Built on first use and kept until clean, so a returned reference must not be held beyond
    // that.
    if (!_questsByQuestline) {
        _questsByQuestline.emplace();
        for (const Value row : rowsOf(T::QUESTS).items())
            (*_questsByQuestline)[row["questline"].toText()].push_back(row["id"].toText());
        // Ordering by UTF-16 units differs from ordering by UTF-8 bytes: U+1F600 begins with unit
        // D83D and sorts before U+FF01, although its first byte F0 is above EF.
        for (auto& [id, quests] : *_questsByQuestline)
            std::ranges::stable_sort(quests, {}, [](const std::string& quest) { return text::toUtf16(quest); });
    }
    static const std::vector<std::string> kNone;
    const auto found = _questsByQuestline->find(questlineId);
    return found == _questsByQuestline->end() ? kNone : found->second;
}

std::vector<std::string> QuestManager::collectQuests(std::string_view questlineId) {
    std::vector<std::string> quests;
    for (const Value row : rowsOf(T::QUESTS).items()) {
        if (row["questline"] == questlineId)
            quests.push_back(row["id"].toText());
    }
    std::ranges::stable_sort(quests, {}, [](const std::string& quest) { return text::toUtf16(quest); });
    return quests;
}

bool QuestManager::isQuestActive(std::string_view questId) const {
    const Value row = G::cnt->getData(T::QUESTS, questId);
    if (!row.isRecord())
        return false;
    const Ref<Questline> questline = activeQuestline(row["questline"].toText());
    return questline && questline->isQuestActive(questId);
}

bool QuestManager::isQuestComplete(std::string_view questId) const {
    const Value row = G::cnt->getData(T::QUESTS, questId);
    if (!row.isRecord())
        return false;
    const std::string questlineId = row["questline"].toText();
    // While the questline is active, the quest's own state decides. Otherwise the quest counts as
    // complete if its whole questline does, so quests of a repeatable questline answer false once
    // it has ended.
    if (const Ref<Questline> questline = activeQuestline(questlineId))
        return questline->isQuestRewarded(questId) || questline->isQuestUnrewarded(questId);
    return isQuestlineCompleted(questlineId);
}

Value QuestManager::rowsOf(std::string_view table) {
    return G::cnt->hasTable(table) ? G::cnt->getTable(table) : Value::list();
}

std::vector<Ref<Questline>> QuestManager::endedWithRewardsLeft() const {
    std::vector<Ref<Questline>> left;
    std::ranges::copy_if(_endedQuestlines, std::back_inserter(left),
                         [](const Ref<Questline>& questline) { return questline->isRewardAvailable(); });
    return left;
}

Ref<Questline> QuestManager::activeQuestline(std::string_view id) const {
    const auto found = std::ranges::find_if(_activeQuestlines,
                                            [&](const Ref<Questline>& questline) { return questline->getId() == id; });
    return found == _activeQuestlines.end() ? nullptr : *found;
}

} // namespace zanderly::quests
