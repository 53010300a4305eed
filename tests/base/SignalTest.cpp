/*
 * Checks whom a signal calls, in what order, and what happens when listeners, their owners or the
 * signal change during a dispatch. Each Ear adds its letter to a shared log, so the order of calls
 * can be compared as a text. The last test covers events that are routed by name through an
 * EventDispatcher.
 */
#include "base/Errors.h"
#include "base/EventDispatcher.h"

#include <gtest/gtest.h>

#include <climits>

namespace zanderly {
namespace {

struct Ear : virtual Object {
    Ear(std::string& heard, char letter) : log(heard), name(letter) {}
    void hear() { log += name; }

    std::string& log;
    char name;
};

class SignalTest : public testing::Test {
protected:
    void TearDown() override {
        // The ears are let go before the drain, so they are freed while the log they refer to
        // still exists.
        a = b = c = nullptr;
        Object::drainReleased();
    }

    std::string dispatch() {
        signal.dispatch();
        // Returns the log and empties it, so the next dispatch is judged alone.
        return std::exchange(log, {});
    }

    std::string log;
    Signal<> signal;
    Ref<Ear> a = make<Ear>(log, 'a');
    Ref<Ear> b = make<Ear>(log, 'b');
    Ref<Ear> c = make<Ear>(log, 'c');
};

TEST_F(SignalTest, OrdersByPriorityThenAddingAndKeepsAMethodOnce) {
    signal.add(a.get(), &Ear::hear, INT_MIN);
    signal.add(b.get(), &Ear::hear);
    signal.add(b.get(), [this] { log += '1'; });
    signal.add(c.get(), &Ear::hear, INT_MAX);
    // This method of a is already listening, so the call changes nothing: a keeps the lowest
    // priority and still comes last.
    signal.add(a.get(), &Ear::hear, INT_MAX);
    EXPECT_EQ(dispatch(), "cb1a");
    // Removes the method alone. The lambda added with b as its owner is a separate listener and
    // stays.
    signal.remove(b.get(), &Ear::hear);
    EXPECT_EQ(dispatch(), "c1a");
}

TEST_F(SignalTest, AnOwnCallComesWhereAFirstListenerOfItsPriorityWould) {
    const auto around = [this](auto between) {
        signal.dispatchAround(0, between);
        return std::exchange(log, {});
    };
    const auto mark = [this] { log += '*'; };
    EXPECT_EQ(around(mark), "*");
    signal.add(c.get(), &Ear::hear, 1000);
    EXPECT_EQ(around(mark), "c*");
    signal.add(a.get(), &Ear::hear, -1);
    signal.add(b.get(), &Ear::hear);
    EXPECT_EQ(around(mark), "c*ba");
    // The own call comes before b and ends its subscriptions, so b is skipped although it was
    // listening when the dispatch began.
    EXPECT_EQ(around([&] {
                  mark();
                  b->endSubscriptions();
              }),
              "c*a");
}

TEST_F(SignalTest, ADispatchServesThoseWhoListenedWhenItBegan) {
    signal.addOnce(a.get(), [this] {
        signal.remove(b.get(), &Ear::hear);
        signal.add(a.get(), &Ear::hear);
        c->endSubscriptions();
    });
    signal.add(b.get(), &Ear::hear);
    signal.add(c.get(), &Ear::hear);
    // The removed b is still served this time, the new listener of a waits for the next dispatch,
    // and c is dropped at once because its subscriptions were ended.
    EXPECT_EQ(dispatch(), "b");
    signal.add(c.get(), &Ear::hear);
    EXPECT_EQ(dispatch(), "ac");
}

TEST_F(SignalTest, ADispatchKeepsItsListenersWhileTheListGrowsPastItsFirstRoom) {
    signal.addOnce(a.get(), [this] {
        log += '1';
        for (const Ref<Ear>& ear : {b, c})
            signal.add(ear.get(), &Ear::hear, 1);
        signal.add(
            a.get(), [this] { log += '2'; }, -1);
        // Calls b and c at priority 1, then 3, then 2. The outer dispatch goes on with its own 3
        // afterwards.
        signal.dispatch();
    });
    signal.add(c.get(), [this] { log += '3'; });
    EXPECT_EQ(signal.numListeners(), 2u);
    // The nested dispatch sees the grown list, the outer one still the two it began with.
    EXPECT_EQ(dispatch(), "1bc323");
    EXPECT_EQ(signal.numListeners(), 4u);
    signal.removeOwner(a.get());
    EXPECT_EQ(dispatch(), "bc3");
}

TEST_F(SignalTest, AOnceListenerIsSpentBeforeANestedDispatch) {
    signal.addOnce(a.get(), [this] {
        log += '1';
        signal.dispatch();
    });
    signal.addOnce(b.get(), &Ear::hear);
    signal.add(c.get(), &Ear::hear);
    // The nested dispatch spends b, so the outer one passes over it, yet calls c a second time.
    EXPECT_EQ(dispatch(), "1bcc");
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST_F(SignalTest, ListenersAreWeakUnlessAskedOtherwise) {
    signal.add(a.get(), &Ear::hear);
    const ListenerId strong = signal.addStrong(b.get(), &Ear::hear);
    const Weak<Ear> kept = b;
    a = b = nullptr;
    // Both references have gone, but nothing was drained yet, so the weak listener of a still
    // hears this dispatch. After the drain only b is left, held by the signal.
    EXPECT_EQ(dispatch(), "ab");
    Object::drainReleased();
    EXPECT_EQ(dispatch(), "b");
    signal.remove(strong);
    Object::drainReleased();
    EXPECT_FALSE(kept);
}

TEST_F(SignalTest, AnObjectMayTearItselfAndItsSignalDownInItsOwnCallback) {
    auto owned = std::make_unique<Signal<int>>();
    // The signal is destroyed in the middle of its own dispatch. The callback still uses its
    // captures and count after that, and b must still be called: two letters a, then b.
    owned->add(a.get(), [&, self = a.get()](int count) {
        self->endSubscriptions();
        a = nullptr;
        owned.reset();
        log.append(static_cast<std::size_t>(count), self->name);
    });
    owned->add(b.get(), &Ear::hear);
    owned->dispatch(2);
    EXPECT_EQ(log, "aab");
}

TEST_F(SignalTest, AThrowingListenerLeavesTheSignalUsable) {
    signal.addOnce(a.get(), [] { throw std::runtime_error("once"); });
    signal.add(b.get(), &Ear::hear);
    EXPECT_THROW(dispatch(), std::runtime_error);
    // The listener that threw was spent by its one call, so this dispatch gets through to b.
    EXPECT_EQ(dispatch(), "b");
}

TEST_F(SignalTest, EventsAreRoutedByTypeAndCanBeStopped) {
    struct Scored : Event {
        explicit Scored(int gained) : Event("scored"), points(gained) {}
        int points;
    };
    EventDispatcher events;
    events.addEventListener("scored", a.get(), &Ear::hear);
    events.addEventListener("other", b.get(), &Ear::hear);
    const auto stopLarge = [](const Scored& event) {
        if (event.points > 1)
            event.stopImmediatePropagation();
    };
    // Priority 1 puts this before a, so the event with 2 points is stopped before a hears it and
    // the log holds a single letter.
    events.addEventListener("scored", c.get(), stopLarge, 1);

    events.dispatchEvent(Scored(1));
    events.dispatchEvent(Scored(2));
    EXPECT_EQ(log, "a");
    // A bare name carries no Scored, which the listener stopLarge takes, so the call is refused.
    EXPECT_THROW(events.dispatchEvent("scored"), TypeError);
    events.removeEventListener("other", b.get(), &Ear::hear);
    EXPECT_FALSE(events.hasEventListener("other"));
}

} // namespace
} // namespace zanderly
