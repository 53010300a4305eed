/*
 * These tests check which dispatched events reach the backend queue, and that waiting events
 * neither pile up without end nor keep world objects alive. Filters choose the events, and
 * flushing hands them over and empties the queue.
 */
#include "shell/EventBus.h"
#include "base/Json.h"
#include "shell/TimeManager.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"
#include "support/GameTest.h"
#include "world/objects/WorldObject.h"

namespace zanderly::shell {
namespace {

using EventBusTest = GameTest;

TEST_F(EventBusTest, TheServerHearsOnlyWhatItsFiltersSelectAndOnlyOnce) {
    // A null in the filter accepts any name, and the text "1" matches the number 1.
    G::eventBus->filterUpdate(0, json::decode(R"([{"type": "POPUP_CLOSED_EVENT", "data": {"name": null, "n": "1"}}])"));
    // The filter must outlive the change to the succeeding bus, as it is not set again.
    G::eventBus = G::eventBus->successor();
    G::timeMgr->init(500);
    // The event's own name "shop" wins over the "old" in its data.
    G::eventBus->dispatchEvent(PopupClosedEvent("shop", Value::record({{"n", 1}, {"name", "old"}})));
    G::eventBus->dispatchEvent(PopupClosedEvent("shop", Value::record({{"n", 2}})));
    G::eventBus->dispatchEvent(PopupOpenedEvent("shop"));
    EXPECT_EQ(json::encode(G::eventBus->flushBackendQueue()),
              R"([{"type":"POPUP_CLOSED_EVENT","timestamp":500,"data":{"n":1,"name":"shop"}}])");
    EXPECT_TRUE(G::eventBus->flushBackendQueue().empty());

    G::timeMgr->init(600);
    G::eventBus->dispatchEvent(CloseEvent("book"));
    // The filter comes after the event but applies from 550, so the close at 600 is still
    // selected.
    G::eventBus->filterUpdate(550, json::decode("[{}]"));
    EXPECT_EQ(json::encode(G::eventBus->flushBackendQueue()), R"([{"type":"close","timestamp":600,"data":{}}])");
}

TEST_F(EventBusTest, TheQueueIsBoundedAndHoldsNoWorldObject) {
    // Only a weak handle is kept, so the object must be gone after a frame although events about
    // it still wait.
    const Weak<world::WorldObject> object = make<world::WorldObject>();
    for (std::size_t i = 0; i < 2 * EventBus::kQueueLimit; ++i)
        G::eventBus->dispatchEvent(WorldObjectModifiedEvent(object.lock(), {}));
    frame();
    EXPECT_FALSE(object);
    G::eventBus->filterUpdate(0, json::decode("[{}]"));
    EXPECT_EQ(G::eventBus->flushBackendQueue().size(), EventBus::kQueueLimit);
}

} // namespace
} // namespace zanderly::shell
