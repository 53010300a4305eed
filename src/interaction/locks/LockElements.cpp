/*
 * Holds lock conditions on expansions, questlines, quests, player properties, scripted checks and
 * categories, and the factory that picks one by a record's type. Those that depend on events test
 * themselves in constructed and then listen through the base class; the scripted check and the
 * category await no event and answer when asked. checkLock gives the result before negation, which
 * isUnlocked applies, so no class here deals with "not" itself.
 */
#include "base/Text.h"
#include "interaction/locks/LockElementBase.h"
#include "interaction/locks/LockManager.h"
#include "interaction/locks/TimeLockElement.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "script/language/ReusableContext.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/expansions/ExpansionManager.h"

namespace zanderly::interaction {

namespace {

using Subject = Ref<world::WorldObject>;

constexpr int kExpansionText = 1800;
constexpr int kQuestText = 1706;

std::string textNaming(int text, const Value& nameText) {
    return link::LockitUtil::getTextWithParameters(G::cnt->getLockit(text), {G::cnt->getLockit(nameText)});
}

/// An element that, once open, stays open. Until then it waits for one event about its parameter.
class MilestoneLockElement : public LockElementBase {
protected:
    MilestoneLockElement(Value param, bool negative, std::string_view event)
        : LockElementBase(std::move(param), negative), _event(event) {}

    // The first test can't move into the constructor, because checkLock of the derived class isn't
    // reachable while its base is being built.
    void constructed() override {
        LockElementBase::constructed();
        // The result before negation decides, so with "not" an element whose milestone is already
        // reached is closed and doesn't listen either. One that doesn't listen is also passed over
        // by recheck.
        if (!firstCheck())
            listenTo(_event, _reqParam);
    }

private:
    // A view and not a copy, so it must refer to text that outlives the element, as the static
    // kind names do.
    std::string_view _event;
};

class ExpansionLockElement final : public MilestoneLockElement {
public:
    ExpansionLockElement(Value id, bool negative) : MilestoneLockElement(std::move(id), negative, EXPANSION) {}

    std::string getLockText() const override {
        return textNaming(kExpansionText, G::cnt->getData(T::EXPANSION, _reqParam)["name_text_id"]);
    }

private:
    bool checkLock(const Subject&) override {
        // Until the expansions are initialized the last answer stands, which is false at first.
        // The element therefore starts out listening and can open on a later test.
        if (G::expansions->initialized())
            _unlocked = G::expansions->isUnlocked(_reqParam.toText());
        return _unlocked;
    }

    bool _unlocked = false;
};

class QuestlineLockElement final : public MilestoneLockElement {
public:
    QuestlineLockElement(Value id, bool negative) : MilestoneLockElement(std::move(id), negative, QUESTLINE_DONE) {}

private:
    bool checkLock(const Subject&) override {
        const Ref<QuestProgress> quests = G::unlockMgr->quests();
        // While there is no quest progress, the questline counts as not completed.
        return quests && quests->isQuestlineCompleted(_reqParam.toText());
    }
};

/// Open while its quest is in one of the wanted states.
class QuestLockElement final : public LockElementBase {
public:
    struct States {
        bool active = false;
        bool complete = false;
    };

    QuestLockElement(Value id, bool negative, States wanted)
        : LockElementBase(std::move(id), negative), _wanted(wanted) {}

    std::string getLockText() const override { return textNaming(kQuestText, quest()["title_text_id"]); }

private:
    void constructed() override {
        LockElementBase::constructed();
        // The result doesn't matter here, unlike for a milestone: an active quest can stop being
        // active, so the element listens in either case.
        firstCheck();
        listenTo(QUEST_ACTIVE, _reqParam);
        // Both events are needed whatever states are wanted, since completing a quest may also end
        // its being active.
        listenTo(QUEST_DONE, _reqParam);
    }

    bool checkLock(const Subject&) override {
        // A quest that the content doesn't know counts as closed, which "not" turns into open.
        if (quest().isNullish())
            return false;
        const Ref<QuestProgress> quests = G::unlockMgr->quests();
        if (!quests)
            return false;
        const States present{.active = quests->isQuestActive(_reqParam.toText()),
                             .complete = quests->isQuestComplete(_reqParam.toText())};
        return (_wanted.active && present.active) || (_wanted.complete && present.complete);
    }

    Value quest() const { return G::cnt->getData(T::QUESTS, _reqParam); }

    States _wanted;
};

/// Its parameter is [property, amount].
class PlayerHasLockElement final : public LockElementBase {
public:
    PlayerHasLockElement(Value param, bool negative) : LockElementBase(std::move(param), negative) {}

    std::string getLockText() const override {
        const Value name = G::cnt->getData(T::PROPERTIES, _reqParam[0])["name_text_id"];
        return text::format("{} {}", G::cnt->getLockit(name), _reqParam[1]);
    }

private:
    void constructed() override {
        LockElementBase::constructed();
        firstCheck();
        // Listens even when the amount is already there, because the property may fall below it
        // again.
        listenTo(PLAYER_HAS, _reqParam[0]);
    }

    bool checkLock(const Subject&) override {
        // The bound is included: for an amount of 50, a value of 50 opens the lock and 49 doesn't.
        return G::property->getValue(_reqParam[0].toText()).toNumber() >= _reqParam[1].toNumber();
    }
};

/// Its parameter is the [target, name, args] of a check, in which member 0 is the object asked about.
class SatisfiesLockElement final : public LockElementBase {
public:
    SatisfiesLockElement(const Value& param, bool negative)
        : LockElementBase(param, negative),
          _test(script::ReusableContext::of(Value::list(
              {Value::record({{"type", SATISFIES}, {"target", param[0]}, {"name", param[1]}, {"args", param[2]}})}))) {}

private:
    bool checkLock(const Subject& object) override {
        // Runs the check anew each time and takes its result off under the name "satisfies".
        return _test->executeTargets({script::TargetObject::of(object)}).pop("satisfies").truthy();
    }

    Ref<script::ReusableContext> _test;
};

/// Asked about no object, it answers as it did for the last.
class CategoryLockElement final : public LockElementBase {
public:
    CategoryLockElement(Value id, bool negative) : LockElementBase(std::move(id), negative) {}

private:
    bool checkLock(const Subject& object) override {
        if (object)
            _unlocked = G::categories->isIndexedIn(_reqParam.toText(), *object);
        return _unlocked;
    }

    // Before any object has been asked about, the answer is false, or true under "not".
    bool _unlocked = false;
};

} // namespace

Ref<LockElementBase> LockElementBase::createLockElement(const Value& record) {
    const Value type = record["type"];
    // A plain "expansion" is its own kind; ["not", "expansion"] has the kind in second place and
    // sets negative.
    const Value kind = type.isList() ? type[1] : type;
    const bool negative = type.isList() && type[0] == NOT;
    const Value param = record["param"];
    if (kind == EXPANSION)
        return make<ExpansionLockElement>(param, negative);
    // "quest_done" wants just complete, "quest_active" just active, and "quest_started" differs
    // from both names compared here, so it wants either.
    if (kind == QUEST_DONE || kind == QUEST_ACTIVE || kind == QUEST_STARTED)
        return make<QuestLockElement>(
            param, negative, QuestLockElement::States{.active = kind != QUEST_DONE, .complete = kind != QUEST_ACTIVE});
    if (kind == QUESTLINE_DONE)
        return make<QuestlineLockElement>(param, negative);
    if (kind == PLAYER_HAS)
        return make<PlayerHasLockElement>(param, negative);
    if (kind == BEFORE_TIME || kind == AFTER_TIME)
        return make<TimeLockElement>(
            param, negative, kind == BEFORE_TIME ? TimeLockElement::Open::Before : TimeLockElement::Open::After);
    if (kind == SATISFIES)
        return make<SatisfiesLockElement>(param, negative);
    if (kind == CATEGORY)
        return make<CategoryLockElement>(param, negative);
    return nullptr;
}

} // namespace zanderly::interaction
