/*
 * Delivers events to their listeners and keeps a bounded backlog of the in-game ones for the
 * server. Dispatch fills the queue, a flush takes out what the filters match, and a filter update
 * swaps those filters and prunes by age.
 */
#include "shell/EventBus.h"

#include <algorithm>

namespace zanderly::shell {

Ref<EventBus> EventBus::successor() const {
    Ref<EventBus> bus = make<EventBus>();
    bus->_backendFilters = _backendFilters;
    return bus;
}

bool EventBus::dispatchEvent(const Event& event) {
    if (const auto* ingame = dynamic_cast<const IngameEvent*>(&event)) {
        // Dropping the oldest first holds the queue at 256: the 257th event pushes out the first.
        if (_backendQueue.size() == kQueueLimit)
            _backendQueue.pop_front();
        _backendQueue.push_back(ingame->queued());
    }
    return EventDispatcher::dispatchEvent(event);
}

Value EventBus::flushBackendQueue() {
    Value forms = Value::list();
    // Filters are tested now, not on arrival, so an event that none matches stays for a later
    // flush under other filters.
    std::erase_if(_backendQueue, [&](const QueuedEvent& event) {
        const bool selected =
            std::ranges::any_of(_backendFilters, [&](const auto& entry) { return entry.second.matches(event); });
        if (selected)
            forms.push(event.getServerFormat());
        return selected;
    });
    return forms;
}

void EventBus::filterUpdate(double pruneBefore, const Value& filters) {
    // Null keeps the present filters; an empty list clears them, after which a flush selects
    // nothing.
    if (!filters.isNullish())
        _backendFilters.clear();
    for (const Value filterObject : filters.items()) {
        const IngameEventFilter filter(filterObject);
        _backendFilters.insert_or_assign(filter.toString(), filter);
    }
    while (!_backendQueue.empty() && _backendQueue.front().timestamp < pruneBefore)
        _backendQueue.pop_front();
}

} // namespace zanderly::shell
