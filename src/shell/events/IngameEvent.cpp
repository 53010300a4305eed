/*
 * Stamps in-game events with the server's time and builds the record that reports them to the
 * server.
 */
#include "shell/events/IngameEvent.h"

#include "shell/G.h"
#include "shell/TimeManager.h"

namespace zanderly::shell {

Value QueuedEvent::getServerFormat() const {
    // The timestamp dates from the event's creation, but the data is made by this call, and made
    // again by each further one.
    return Value::record({{"type", type}, {"timestamp", timestamp}, {"data", getAdditionalServerData()}});
}

IngameEvent::IngameEvent(std::string_view type) : Event(type), _timestamp(G::timeMgr->getCurrentTime()) {}

} // namespace zanderly::shell
