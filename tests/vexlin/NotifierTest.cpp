/*
 * Pins down the order and lifetime of listeners during a dispatch. The listeners append to one
 * list, so a test can compare what ran, how often and in what order. Persistent listeners run
 * first, from the list as it stood when the dispatch began; single-time ones follow and are
 * dropped. Most of the cases concern listeners that change the notifier while it is dispatching.
 */
#include "vexlin/Notifier.h"

namespace zanderly::vexlin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear : public virtual Object {
    void first() { heard.emplace_back("first"); }
    void second() { heard.emplace_back("second"); }
    void text(const std::string& payload) { heard.push_back(payload); }

    // Empties the list as it returns it, so the next check sees just what came after.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

struct NotifierTest : testing::Test {
    Ref<Notifier> notifier = make<Notifier>();
    Ref<Ear> owner = make<Ear>();
    // Declared after the reference it is read from, because members are initialized in order of
    // declaration.
    Ear* ear = owner.get();
};

TEST_F(NotifierTest, PersistentListenersRunBeforeSingleTimeOnesAndAreKeptOnce) {
    notifier->addSingleTimeListener("a", ear, &Ear::second);
    notifier->addListener("a", ear, &Ear::first);
    notifier->addListener("a", ear, &Ear::first);
    notifier->addSingleTimeListener("a", ear, &Ear::first);
    EXPECT_FALSE(notifier->hasListener("a", ear, &Ear::second));

    notifier->dispatch("a");
    // The leading "first" is the persistent listener, run once though it was added twice. The same
    // method may also wait as a single-time listener, which gives the last entry.
    EXPECT_THAT(ear->take(), ElementsAre("first", "second", "first"));
    EXPECT_FALSE(notifier->hasSingleTimeListener("a", ear, &Ear::second));
    notifier->dispatch("a");
    EXPECT_THAT(ear->take(), ElementsAre("first"));

    notifier->removeListener("a", ear, &Ear::first);
    notifier->dispatch("a");
    EXPECT_THAT(ear->take(), IsEmpty());
}

TEST_F(NotifierTest, ChangesByAPersistentListenerReachOnlyTheSingleTimeListOfThatDispatch) {
    notifier->addListener("a", ear, [this] {
        notifier->removeListener("a", ear, &Ear::first);
        notifier->removeSingleTimeListener("a", ear, &Ear::text);
        notifier->addSingleTimeListener("a", ear, &Ear::second);
        // Listeners for four new types make the notifier's storage grow in the middle of the
        // dispatch, which must go on undisturbed.
        for (const char* other : {"b", "c", "d", "e"})
            notifier->addListener(other, ear, &Ear::first);
    });
    notifier->addListener("a", ear, &Ear::first);
    notifier->addSingleTimeListener("a", ear, &Ear::text);

    notifier->dispatch("a", "label");
    // The removed persistent listener still runs in this dispatch. The single-time list is taken
    // afterwards, so the removed one stays silent, with no "label" heard, and the added one runs
    // at once.
    EXPECT_THAT(ear->take(), ElementsAre("first", "second"));
}

TEST_F(NotifierTest, ASingleTimeListenerAddedByAnotherWaitsForTheNextDispatch) {
    // The inner listener is added while the single-time ones are already running, so it misses
    // "one" and hears "two".
    notifier->addSingleTimeListener("a", ear, [this] { notifier->addSingleTimeListener("a", ear, &Ear::text); });
    notifier->dispatch("a", "one");
    notifier->dispatch("a", "two");
    EXPECT_THAT(ear->take(), ElementsAre("two"));
}

TEST_F(NotifierTest, RemovesAllOfOneTypeOrOfEveryType) {
    notifier->addListener("a", ear, &Ear::first);
    notifier->addSingleTimeListener("a", ear, &Ear::first);
    notifier->addListener("b", ear, &Ear::second);

    notifier->removeAllListeners("a");
    EXPECT_FALSE(notifier->hasListeners("a"));
    // Clearing "a" takes both of its kinds of listener and leaves other types alone.
    EXPECT_TRUE(notifier->hasListeners("b"));
    notifier->removeAllListeners("");
    EXPECT_FALSE(notifier->hasListeners("b"));
}

} // namespace
} // namespace zanderly::vexlin
