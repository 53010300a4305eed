/*
 * Exercises the listeners of G::uris and the progress they carry. A notification for a path
 * reaches the listeners on the way from the root down to it and adds its count to their progress,
 * while persistent targets make the progress the number of distinct targets held below a listener.
 * The UriTree tests work on the globals G::uris and G::property, so within a test the order of
 * registering, announcing and emptying decides who hears. UnheardPath is tested by itself, without
 * that tree.
 */
#include "script/uris/Uris.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Listener.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

using testing::ElementsAre;

struct Picky : Listener {
    Picky(std::string id, Uri uri, std::int32_t order = 0) : Listener(std::move(id), std::move(uri)), priority(order) {}

    // Reads the filter at each check, so a test can set it after the listener is registered. The
    // default empty list lets ann through.
    bool accepts(ITarget& target, const Ref<ExecutionContext>&) override { return target.verify(filter); }
    std::int32_t getPriority() const override { return priority; }

    Value filter = Value::list();
    std::int32_t priority;
};

class UriTree : public ScriptTest {
protected:
    // Member initialisers run before this body, so ann and bob exist before the scripts start.
    UriTree() { startScripts(); }

    const Ref<ITarget> ann = make<TargetFriend>("ann");
    const Ref<ITarget> bob = make<TargetFriend>("bob");
};

TEST_F(UriTree, ListenersAlongThePathHearByPriority) {
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& id, Uri uri, std::int32_t priority) {
        auto listener = make<Picky>(id, std::move(uri), priority);
        // Takes id by copy: it refers to an argument that is gone by the time the handler runs.
        listener->updated.add(owner.get(), [&heard, id] { heard.push_back(id); });
        return listener;
    };
    const auto root = listen("root", {}, 0);
    listen("above", {"a"}, 2);
    listen("exact", {"a", "b"}, 9);
    // Takes the place of the listener with the same id and path. With priority 9 "exact" would
    // come ahead of "above" at 2, but it is heard once and after it.
    listen("exact", {"a", "b"}, 1);
    listen("below", {"a", "b", "c"}, 0);
    listen("beside", {"b"}, 0);
    listen("refusing", {"a"}, 0)->filter = parse(R"(["id", "bob"])");

    // Who hears is settled here and not at dispatch: "late" registers afterwards and stays silent,
    // while root is unregistered and still gains the 3.
    const Notification notification = G::uris->notification({"a", "b"}, *ann, 3);
    listen("late", {"a"}, 0);
    G::uris->unregisterListener(*root);
    notification.dispatch();
    // Root's empty path would cover this one, but root has left, so its progress stays at 3.
    G::uris->notification({"elsewhere"}, *ann).dispatch();

    EXPECT_THAT(heard, ElementsAre("above", "exact", "root"));
    EXPECT_EQ(root->getProgress(), 3);
}

TEST_F(UriTree, AListenerAddedWhileOneIsAdvancedHearsTheNextAnnouncement) {
    // A change of a property announces "set" and then "add"; both went unheard before.
    G::property->add("gold", 1);
    Ref<Listener> joined;
    const auto first = make<Listener>("first", Uri{"properties", "set"}, 0, 9);
    // Registers in the middle of the "set" announcement, so the new listener is in place when
    // "add" follows. It counts the 2 gold of this change and not the 1 from before.
    first->updated.add(owner.get(), [&] { joined = make<Listener>("joined", Uri{"properties", "add", "gold"}, 0, 9); });
    G::property->add("gold", 2);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->getProgress(), 2);

    joined->destroy();
    const auto below = make<Listener>("below", Uri{"a", "b", "c"});
    // Ends one segment above the listener and does not count for it; the full path after it does.
    G::uris->notification({"a", "b"}, *ann).dispatch();
    G::uris->notification({"a", "b", "c"}, *ann).dispatch();
    EXPECT_EQ(below->getProgress(), 1) << "a listener that left takes no one's hearing with it";
}

TEST_F(UriTree, ListenersHearWhatWentUnheardBeforeTheTreeWasEmptiedOrReplaced) {
    const auto countGold = [] { return make<Listener>("gold", Uri{"properties", "add", "gold"}, 0, 9); };
    const auto collect = [this] {
        // Reaches listeners by two paths: the gold added to the property, and the action run on
        // the game.
        run(R"([{"type": "action", "name": "property", "target": "game",
                 "args": [["gold", 1], ["operator", ["gold", "add"]]]}])");
    };
    const auto left = make<Listener>("left", Uri{"properties"}, 0, 9);
    collect();
    G::uris->destroy();
    const auto afterEmptying = countGold();
    const auto byAction = make<Listener>("action", Uri{"game", "action", "property"}, 0, 9);
    // Leaves after its tree was emptied, with new listeners already registered, whose hearing must
    // not suffer.
    left->destroy();
    collect();
    EXPECT_EQ(afterEmptying->getProgress(), 1) << "the one that left the old tree took no hearing from the new";
    EXPECT_EQ(byAction->getProgress(), 1);

    make<Listener>("elsewhere", Uri{"b"});
    collect();
    G::uris = make<Uris>();
    const auto inNewTree = countGold();
    collect();
    EXPECT_EQ(inNewTree->getProgress(), 1);
}

TEST(UnheardPath, HoldsOnlyForTheSameSettlingSegmentsOfTheSameTree) {
    // Segments of each length that is compared differently, differing at the start, the middle or the end.
    const std::vector<std::pair<std::string, std::string>> differing{
        {"a", "b"},
        {"set", "sat"},
        {"add", "adc"},
        {"wood", "wooe"},
        {"grain", "groin"},
        {"abcdefg", "bbcdefg"},
        {"abcdefgh", "abcdefgi"},
        {"properties", "propertieS"},
        {"initializers", "initializors"},
        {"abcdefghijklmnop", "abcdefghijklmnoq"},
        {"a_rather_long_segment", "a_rather_long_segmenT"},
        {"gold", "golden"},
    };
    for (const auto& [kept, other] : differing) {
        UnheardPath unheard(1);
        // Segment 1 alone decides: the path still holds with another segment 0 and a third one
        // added. The 7 identifies the tree, so the same path with 8 does not hold.
        unheard.remember({"fixed", kept}, 2, 7);
        EXPECT_TRUE(unheard.holds({"ignored", kept, "and more"}, 7)) << kept;
        EXPECT_FALSE(unheard.holds({"fixed", other}, 7)) << kept << " / " << other;
        EXPECT_FALSE(unheard.holds({"fixed", kept}, 8)) << "another tree";
        EXPECT_FALSE(unheard.holds({"fixed"}, 7)) << "a shorter path";
    }
    EXPECT_FALSE(UnheardPath().holds({}, 1)) << "nothing remembered";
}

TEST_F(UriTree, PersistentTargetsAreCountedOnceByIdentity) {
    std::vector<bool> changes;
    PersistentSet& set = G::uris->persistingAt({"a", "b"});
    set.changed.add(owner.get(), [&](PersistentSet&, bool added, ITarget&) { changes.push_back(added); });
    const auto early = make<Picky>("early", Uri{"a"});
    // Ann is passed twice here and once more below, yet counts once. The other friend with the id
    // ann is a separate object, so ann, bob and the namesake make 3.
    G::uris->persist({"a", "b"}, std::array{ann, bob, ann});
    G::uris->persist({"a", "c"}, *ann);
    G::uris->persist({"a", "c"}, *make<TargetFriend>("ann"));
    EXPECT_EQ(early->getProgress(), 3);
    // A listener that comes late starts with the targets already held, whereas notifications are
    // not caught up.
    EXPECT_EQ(make<Picky>("late", Uri{"a"})->getProgress(), 3);
    EXPECT_THAT(set.items("friend"), ElementsAre(ann, bob));
    EXPECT_TRUE(set.has("friend", "bob"));
    EXPECT_FALSE(set.has("friend", "cat"));

    // Persisting bob again brings the new filter to bear, which leaves the two targets with the id
    // ann.
    early->filter = parse(R"(["id", "ann"])");
    G::uris->persist({"a", "b"}, *bob);
    EXPECT_EQ(early->getProgress(), 2) << "it no longer accepts that target";
    G::uris->unpersist({"a", "b"}, std::array{ann, bob});
    EXPECT_EQ(early->getProgress(), 1);
    // Repeats are signalled too: ann, bob, ann, then bob again, then the two removals. Nothing
    // persisted at "a", "c" shows up here.
    EXPECT_THAT(changes, ElementsAre(true, true, true, true, false, false));
    EXPECT_TRUE(set.items().empty());
}

TEST_F(UriTree, ProgressCompletesAtEachCrossing) {
    const auto listener = make<Listener>("l", Uri{"a"}, 0, 3);
    std::string signals;
    listener->updated.add(owner.get(), [&] { signals += 'u'; });
    listener->completed.add(owner.get(), [&] { signals += 'C'; });

    // With 3 required the progress goes 2, 3, 4, and completed fires at 3 but not again at 4.
    // Falling to 2 and coming back to 3 is a new crossing.
    listener->advance(2).advance().advance();
    EXPECT_EQ(std::exchange(signals, {}), "uuCu");
    EXPECT_EQ(listener->getMissing(), -1);
    listener->advance(-2).advance(1);
    EXPECT_EQ(std::exchange(signals, {}), "uuC");
    // Setting differs from advancing: a value past the required one signals completed alone, even
    // when unchanged, and a value below it signals updated.
    listener->setProgress(5).setProgress(5).setProgress(1);
    EXPECT_EQ(std::exchange(signals, {}), "CCu");

    listener->destroy();
    G::uris->notification({"a"}, *ann).dispatch();
    EXPECT_EQ(listener->getProgress(), 1);
}

TEST_F(UriTree, OnlyWhatCannotBeSkippedOpensTheShop) {
    struct Buyable : ProgressDescriptor {
        bool skipPerform() override { return paid; }
        bool openPremiumShopPerform() override { return true; }
        bool paid = false;
    };
    const auto progress = make<Buyable>();
    int completions = 0;
    progress->completed.add(owner.get(), [&] { ++completions; });
    // Completes nothing, as skipPerform still returns false; the one completion comes from the
    // skip after paying.
    progress->skip();
    progress->paid = true;
    progress->skip();
    EXPECT_EQ(completions, 1);
    // Buyable itself would open the shop, so the refusal comes from the descriptor still being
    // skippable.
    EXPECT_FALSE(progress->openPremiumShop());
    EXPECT_TRUE(progress->setSkippable(false).openPremiumShop());
}

} // namespace
} // namespace zanderly::script
