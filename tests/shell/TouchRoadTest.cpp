#include "shell/input/TouchRoad.h"

#include "platform/InputEvents.h"

#include <gtest/gtest.h>

namespace zanderly::shell {
namespace {

using platform::TouchEvent;

struct Owner final : Object {};

TEST(TouchRoadTest, GoesDownTheStopsInOrderUntilOneTakesTheTouch) {
    TouchRoad road;
    std::string asked;
    const auto handler = [&asked](char name, bool takes) {
        return [&asked, name, takes](const TouchEvent&) {
            asked += name;
            return takes;
        };
    };
    const Ref<Owner> map = make<Owner>();
    const Ref<Owner> world = make<Owner>();
    Ref<Owner> pieces = make<Owner>();
    const Ref<Owner> tutorial = make<Owner>();
    road.add(TouchStop::Map, *map, handler('m', true));
    road.add(TouchStop::Objects, *world, handler('o', false));
    road.add(TouchStop::Fixed, *world, handler('f', false));
    road.add(TouchStop::Flying, *pieces, handler('p', false));
    road.add(TouchStop::Lock, *tutorial, handler('l', false));
    const TouchEvent tap(TouchEvent::kTap, {1, 2});

    EXPECT_EQ(road.send(tap), TouchStop::Map);
    EXPECT_EQ(asked, "lfpom");

    // Added again, a handler replaces the owner's earlier one at that stop, and a taken touch goes no further.
    asked.clear();
    road.add(TouchStop::Flying, *pieces, handler('P', true));
    EXPECT_EQ(road.send(tap), TouchStop::Flying);
    EXPECT_EQ(asked, "lfP");

    asked.clear();
    EXPECT_EQ(road.send(tap, TouchStop::Fixed, TouchStop::Fixed), std::nullopt);
    EXPECT_EQ(asked, "f");

    // A handler whose owner is gone, or removed, is asked no more.
    asked.clear();
    road.remove(TouchStop::Fixed, *world);
    pieces = nullptr;
    Object::drainReleased();
    EXPECT_EQ(road.send(tap), TouchStop::Map);
    EXPECT_EQ(asked, "lom");
}

TEST(TouchRoadTest, AHandlerMayChangeTheRoadWhileATouchIsOnIt) {
    TouchRoad road;
    const Ref<Owner> first = make<Owner>();
    const Ref<Owner> second = make<Owner>();
    int secondAsked = 0;
    road.add(TouchStop::Fixed, *first, [&](const TouchEvent&) {
        road.remove(TouchStop::Objects, *second);
        return false;
    });
    road.add(TouchStop::Objects, *second, [&](const TouchEvent&) { return ++secondAsked, true; });
    // As with listeners, one removed meanwhile still has this touch, and no other.
    EXPECT_EQ(road.send(TouchEvent(TouchEvent::kBegin, {})), TouchStop::Objects);
    EXPECT_EQ(road.send(TouchEvent(TouchEvent::kBegin, {})), std::nullopt);
    EXPECT_EQ(secondAsked, 1);
}

} // namespace
} // namespace zanderly::shell
