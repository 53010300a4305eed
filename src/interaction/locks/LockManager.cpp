#include "interaction/locks/LockManager.h"

#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/session/ClientToServer.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/ScriptError.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::interaction {

namespace {

/// Elements that must all be open. A leading "not" negates the whole.
class LockCollection final : public LockElementBase {
public:
    explicit LockCollection(const Value& records) : LockElementBase(records, records[0] == NOT) {}

    std::string getLockText() const override {
        return _members.empty() ? std::string() : _members.front()->getLockText();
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
            if (const auto member = createLockElement(record)) {
                member->unlockedChanged.add(this, &LockCollection::onLockChanged);
                _members.push_back(member);
            }
        }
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
    dispatchEvent(std::string(kind).append(id));
}

void LockManager::startRelay() {
    G::property->changed.add(this, &LockManager::onPropertyChanged);
    if (!G::questMgr)
        return;
    G::questMgr->questStarted.add(this, &LockManager::onQuestStarted);
    G::questMgr->questCompleted.add(this, &LockManager::onQuestCompleted);
    G::questMgr->questlineCompleted.add(this, &LockManager::onQuestlineCompleted);
    // Quests started and finished while the village was being built, before anyone relayed it, are told now.
    for (const Ref<quests::Questline>& questline : std::vector(G::questMgr->activeQuestlines())) {
        for (const std::string& questId : questline->quests()) {
            announce(LockElementBase::QUEST_ACTIVE, questId);
            announce(LockElementBase::QUEST_DONE, questId);
        }
    }
    for (const std::string& questlineId :
         std::vector(G::questMgr->completedQuestlines().begin(), G::questMgr->completedQuestlines().end())) {
        for (const std::string& questId : G::questMgr->questsOf(questlineId))
            announce(LockElementBase::QUEST_DONE, questId);
        announce(LockElementBase::QUESTLINE_DONE, questlineId);
    }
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
    for (const auto& [identity, built] : std::exchange(_inlineLocks, {}))
        built.lock->clean();
    _cntLocks.clear();
    G::villageInited.addOnce(this, &LockManager::startRelay);
}

Ref<LockElementBase> LockManager::findLock(const Value& lock) const {
    if (lock.isText()) {
        const auto found = _cntLocks.find(lock.text());
        return found == _cntLocks.end() ? nullptr : found->second;
    }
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
    _cntLocks[lock.toText()] = built;
    return built;
}

Ref<LockElementBase> LockManager::createLock(const Value& data) {
    Ref<LockElementBase> built =
        data.size() > 1 ? make<LockCollection>(data) : LockElementBase::createLockElement(data[0]);
    if (built)
        _inlineLocks[data.identity()] = {data, built};
    return built;
}

} // namespace zanderly::interaction
