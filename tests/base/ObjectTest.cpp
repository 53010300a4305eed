/*
 * Checks the life of counted objects: losing the last Ref leaves an object whole until
 * drainReleased frees it, unless it was taken up again. The fixture drains after each test and
 * then expects no live object, so a leak shows up there.
 */
#include "base/Object.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

namespace zanderly {
namespace {

struct Link : virtual Object {
    Ref<Link> next;
    Weak<Link> previous;
};

class ObjectTest : public testing::Test {
    void TearDown() override {
        Object::drainReleased();
        EXPECT_EQ(Object::liveCount(), 0u);
    }
};

TEST_F(ObjectTest, StaysWholeUntilTheQueueIsDrained) {
    const Weak<Link> weak = make<Link>();
    EXPECT_TRUE(weak);
    Object::drainReleased();
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weak.lock());
    EXPECT_THROW(weak->next.reset(), EmptyReferenceError);
    EXPECT_THROW(Ref<Link>()->next.reset(), EmptyReferenceError);
}

TEST_F(ObjectTest, SurvivesWhenTakenUpAgainAndIsFreedLater) {
    const Weak<Link> weak = make<Link>();
    Ref<Link> again = weak.lock();
    // The object lost its last Ref when the make expression ended, but again holds it now, so this
    // drain must pass it over.
    Object::drainReleased();
    EXPECT_TRUE(weak);
    again.reset();
    Object::drainReleased();
    EXPECT_FALSE(weak);
}

TEST_F(ObjectTest, ALongChainIsFreedWithoutRecursion) {
    Ref<Link> head;
    for (int i = 0; i < 200'000; ++i) {
        const Ref<Link> link = make<Link>();
        // Each link is the sole holder of the next. The teardown frees all 200,000, where
        // destructors nested that deep would exhaust the stack.
        link->next = std::exchange(head, link);
    }
}

TEST_F(ObjectTest, WeaksAreEmptyBeforeTheDestructorRuns) {
    struct Watcher : virtual Object {
        explicit Watcher(bool& result) : resolved(result) {}
        ~Watcher() override { resolved = static_cast<bool>(self); }
        void constructed() override { self = this; }
        Weak<Watcher> self;
        bool& resolved;
    };
    bool resolved = true;
    EXPECT_TRUE(make<Watcher>(resolved)->self);
    Object::drainReleased();
    EXPECT_FALSE(resolved);
}

TEST_F(ObjectTest, AFailedConstructionLeaksNothing) {
    struct Early : virtual Object {
        Early() { throw std::runtime_error("early"); }
    };
    struct Late : virtual Object {
        void constructed() override { throw std::runtime_error("late"); }
    };
    EXPECT_THROW(make<Early>(), std::runtime_error);
    EXPECT_THROW(make<Late>(), std::runtime_error);
}

} // namespace
} // namespace zanderly
