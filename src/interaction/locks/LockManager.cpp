/*
 * Builds lock elements from content data, caches them and tells them when something they depend on
 * has changed. A query goes through getLock, which tries the two caches and builds on a miss; an
 * id leads through a table row to a list, and the list to an element. Changes travel the other
 * way, as signals of properties, quests and expansions become events named after what changed. The
 * relay for properties and quests starts when the village is ready, and clean drops the locks and
 * arms that start again for the next game.
 */
#include "interaction/locks/LockManager.h"

#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/session/ClientToServer.h"
#include "script/ScriptError.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/expansions/ExpansionManager.h"

namespace zanderly::interaction {

namespace {

/// Elements that must all be open. A leading "not" negates the whole.
class LockCollection final : public LockElementBase {
public:
    explicit LockCollection(const Value& records) : LockElementBase(records, records[0] == NOT) {}

    std::string getLockText() const override {
        // The first member speaks for the whole, whichever member is closed.
        return _members.empty() ? std::string() : _members.front()->getLockText();
    }

    /// A member's change reaches the whole through its signal.
    void recheck() override {
        // A recheck can fire callbacks, so the loop runs over a copy of the list.
        for (const Ref<LockElementBase>& member : std::vector(_members))
            member->recheck();
    }

    void clean() override {
        for (const Ref<LockElementBase>& member : _members)
            member->clean();
        LockElementBase::clean();
    }

private:
    void constructed() override {
        LockElementBase::constructed();
        for (const Value record : _reqParam.items()) {
            // A record that yields no element is left out and so does not keep the whole closed.
            if (const auto member = createLockElement(record)) {
                member->unlockedChanged.add(this, &LockCollection::onLockChanged);
                _members.push_back(member);
            }
        }
        // checkLock reads _members, so the first check has to wait until they are in.
        firstCheck();
    }

    bool checkLock(const Ref<world::WorldObject>& object) override {
        return std::ranges::all_of(_members,
                                   [&](const Ref<LockElementBase>& member) { return member->isUnlocked(object); });
    }

    std::vector<Ref<LockElementBase>> _members;
};

} // namespace

void LockManager::constructed() {
    Object::constructed();
    G::villageInited.addOnce(this, &LockManager::startRelay);
    G::c2s->gameWillReload.add(this, &LockManager::clean);
    G::expansions->opened.add(this, &LockManager::onExpansionOpened);
}

bool LockManager::isUnlocked(const Value& lock, const Ref<world::WorldObject>& target) {
    const Ref<LockElementBase> element = getLock(lock);
    return !element || element->isUnlocked(target);
}

std::string LockManager::getLockText(const Value& lock, std::string_view textTemplate) {
    const Ref<LockElementBase> element = getLock(lock);
    return link::LockitUtil::getTextWithParameters(textTemplate, {element ? element->getLockText() : std::string()});
}

void LockManager::announce(std::string_view kind, std::string_view id) const {
    // Kind and id are joined with nothing between them, and a listener has to build its event name
    // the same way.
    dispatchEvent(std::string(kind).append(id));
}

void LockManager::startRelay() {
    G::property->changed.add(this, &LockManager::onPropertyChanged);
    // The quests are looked up once per start, so a manager given through followQuests later than
    // this is not heard until the next start.
    if (const Ref<QuestProgress> progress = quests()) {
        progress->questStarted.add(this, &LockManager::onQuestStarted);
        progress->questCompleted.add(this, &LockManager::onQuestCompleted);
        progress->questlineCompleted.add(this, &LockManager::onQuestlineCompleted);
    }
    // Whatever changed while the game was being set up, before anyone relayed it (quests started and finished, a level
    // reached), reaches the locks that already wait now, in the order in which they were first asked for.
    for (const Ref<LockElementBase>& lock : std::vector(_builtInOrder))
        lock->recheck();
}

void LockManager::onExpansionOpened(const std::string& expansionId) {
    announce(LockElementBase::EXPANSION, expansionId);
}

void LockManager::onQuestStarted(const std::string& questId) {
    announce(LockElementBase::QUEST_ACTIVE, questId);
}

void LockManager::onQuestCompleted(const std::string& questId) {
    announce(LockElementBase::QUEST_DONE, questId);
}

void LockManager::onQuestlineCompleted(const std::string& questlineId) {
    announce(LockElementBase::QUESTLINE_DONE, questlineId);
}

void LockManager::onPropertyChanged(std::string_view key, const Value&, const Value&) {
    announce(LockElementBase::PLAYER_HAS, key);
}

void LockManager::clean() {
    // Locks that have an id are in this map too, so one loop reaches both sorts. The map is
    // emptied first, so a callback that runs during the loop finds no old entry in it.
    for (const auto& [identity, built] : std::exchange(_inlineLocks, {}))
        built.lock->clean();
    _cntLocks.clear();
    _builtInOrder.clear();
    G::villageInited.addOnce(this, &LockManager::startRelay);
}

Ref<LockElementBase> LockManager::findLock(const Value& lock) const {
    if (lock.isText()) {
        const auto found = _cntLocks.find(lock.text());
        return found == _cntLocks.end() ? nullptr : found->second;
    }
    // Lists are matched by identity and not by content: two equal lists held apart make two locks.
    const auto found = _inlineLocks.find(lock.identity());
    return found == _inlineLocks.end() ? nullptr : found->second.lock;
}

Ref<LockElementBase> LockManager::getLock(const Value& lock) {
    if (Ref<LockElementBase> known = findLock(lock))
        return known;
    if (lock.isList())
        return createLock(lock);
    if (lock.text().empty())
        return nullptr;
    const Value row = G::cnt->getData(T::LOCKS, lock);
    if (row.isNullish())
        script::reportScriptError(text::format("Unknown lock: {}", lock));
    Ref<LockElementBase> built = createLock(row["unlock_requirements"]);
    // createLock has filed the lock under its list, and this adds the id. A null result is no hit
    // in findLock, so such an id is looked up again at the next call.
    _cntLocks[lock.toText()] = built;
    return built;
}

Ref<LockElementBase> LockManager::createLock(const Value& data) {
    // A list ["not", record] has size 2 and becomes a collection, while [record] has size 1 and is
    // built as that bare element.
    Ref<LockElementBase> built =
        data.size() > 1 ? make<LockCollection>(data) : LockElementBase::createLockElement(data[0]);
    if (built) {
        // The key is a bare pointer that keeps nothing alive, so the list is stored in the entry
        // beside its lock.
        _inlineLocks[data.identity()] = {data, built};
        _builtInOrder.push_back(built);
    }
    return built;
}

} // namespace zanderly::interaction
