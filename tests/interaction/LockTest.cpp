/*
 * Checks that locks answer from the player's properties, the clock or a given object, and that
 * they tell their watchers of a change. The fixture starts with 5 gold and the lock "rich" opens
 * at 10, so adding 5 flips it. Control plays the lockable widget: it counts the announcements that
 * watch() asks for, and keeps the last enable() or disable() that a LockComponent has passed on.
 */
#include "gui/ILockable.h"
#include "interaction/locks/LockComponent.h"
#include "interaction/locks/LockManager.h"
#include "link/session/ClientToServer.h"
#include "shell/TimeManager.h"
#include "support/ScriptTest.h"

namespace zanderly::interaction {
namespace {

struct Control final : gui::ILockable {
    void enable() override { enabled = true; }
    void disable() override { enabled = false; }
    void countChange() { ++changes; }

    bool enabled = true;
    int changes = 0;
};

class Locks : public ScriptTest {
protected:
    void SetUp() override {
        startScripts(R"({"shop_objects": [{"id": "none"}],
            "locks": [{"id": "rich", "unlock_requirements": [{"type": "player_has", "param": ["gold", 10]}]}]})",
                     R"({"gold": 5})");
        G::villageInited.dispatch();
    }

    void watch(const Value& lock) { G::unlockMgr->callWhenLockChange(lock, _control.get(), &Control::countChange); }

    const Ref<Control> _control = make<Control>();
};

TEST_F(Locks, AnswerByTheirElements) {
    const std::pair<const char*, bool> cases[] = {
        {"null", true},
        {"[]", true},
        {R"([{"type": "store"}])", true},
        {R"("rich")", false},
        {R"([{"type": "player_has", "param": ["gold", 5]}])", true},
        {R"([{"type": ["not", "player_has"], "param": ["gold", 5]}])", false},
        {R"([{"type": "player_has", "param": ["gold", 5]}, {"type": "player_has", "param": ["wood", 1]}])", false},
        {R"([{"type": "player_has", "param": ["gold", 5]}, {"type": "store"}])", true},
        {R"(["not", {"type": "player_has", "param": ["gold", 5]}, {"type": "player_has", "param": ["wood", 1]}])",
         true},
        {R"([{"type": "satisfies", "param": [0, "free", []]}])", false},
    };
    // The player has 5 gold and no wood. Requirements in a list must all hold, and a leading "not"
    // turns the answer of the whole list round, so gold held and wood missing gives true there.
    for (const auto& [lock, open] : cases)
        EXPECT_EQ(G::unlockMgr->isUnlocked(parse(lock)), open) << lock;
    EXPECT_TRUE(G::unlockMgr->isUnlocked(parse(R"([{"type": "satisfies", "param": [0, "free", []]}])"), makeObject()));
}

TEST_F(Locks, AskingDoesNotSwallowTheAnnouncement) {
    watch("rich");
    watch("rich");
    // Asking from within the change signal could renew the lock's answer before its watchers are
    // told; they must still hear of it, and only once although watch() ran twice.
    G::property->changed.addUnowned([] { G::unlockMgr->isUnlocked("rich"); }, 1);
    G::property->add("gold", 5);
    G::property->add("gold", 5);
    EXPECT_EQ(_control->changes, 1);
}

TEST_F(Locks, ACollectionAnnouncesOnlyItsOwnChanges) {
    watch(parse(R"([{"type": "player_has", "param": ["gold", 6]}, {"type": "player_has", "param": ["wood", 1]}])"));
    // Six gold fulfil the first element, but the list as a whole stays closed until the wood
    // comes.
    G::property->add("gold", 1);
    EXPECT_EQ(_control->changes, 0);
    G::property->add("wood", 1);
    EXPECT_EQ(_control->changes, 1);
}

TEST_F(Locks, DatesFlipByThemselves) {
    constexpr double kChristmasEve2016AtSix = 1482602400;
    // Months count from 0 in the locks below, so 11 is December. The clock starts three seconds
    // before the date.
    G::timeMgr->init(kChristmasEve2016AtSix - 3);
    const Value before = parse(R"([{"type": "before_time", "param": [2016, 11, 24, 18]}])");
    const Value after = parse(R"([{"type": "after_time", "param": [2016, 11, 24, 18]}])");
    watch(before);
    watch(after);
    EXPECT_TRUE(G::unlockMgr->isUnlocked(before));

    wait(3500ms);
    EXPECT_EQ(_control->changes, 1);
    EXPECT_FALSE(G::unlockMgr->isUnlocked(before));
    // Just past the date both locks are closed: the second opens a little later than the first one
    // shuts.
    EXPECT_FALSE(G::unlockMgr->isUnlocked(after));
    wait(2s);
    EXPECT_EQ(_control->changes, 2);
    EXPECT_TRUE(G::unlockMgr->isUnlocked(after));
}

TEST_F(Locks, AComponentFollowsItsLockUntilItIsDisposed) {
    const auto component = make<LockComponent>("rich");
    component->update();
    component->setTarget(*_control);
    EXPECT_FALSE(_control->enabled);
    G::property->add("gold", 5);
    EXPECT_TRUE(_control->enabled);
    component->dispose();
    G::property->subtract("gold", 5);
    // Back at 5 gold the lock is closed again, but the disposed component no longer passes that
    // on.
    EXPECT_TRUE(_control->enabled);
}

TEST_F(Locks, AReloadSilencesOldCallbacks) {
    watch("rich");
    // The reload drops the watchers, while the lock itself can still be asked once the village is
    // announced again.
    G::c2s->gameWillReload.dispatch();
    G::villageInited.dispatch();
    G::property->add("gold", 5);
    EXPECT_EQ(_control->changes, 0);
    EXPECT_TRUE(G::unlockMgr->isUnlocked("rich"));
}

} // namespace
} // namespace zanderly::interaction
