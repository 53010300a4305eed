#pragma once

#include "base/EventDispatcher.h"
#include "shell/events/IngameEventFilter.h"

#include <deque>

namespace zanderly::shell {

/// The channel for game events, which also keeps the in-game ones until the server asks for them. Reach it through
/// `G::eventBus` at each use: a reload replaces it.
class EventBus : public virtual Object, public EventDispatcher {
public:
    /// Only the latest events are kept for the server.
    static constexpr std::size_t kQueueLimit = 256;

    /// An empty bus with this one's filters.
    Ref<EventBus> successor() const;

    using EventDispatcher::dispatchEvent;
    bool dispatchEvent(const Event& event);

    /// Takes out the events that a filter selects, and answers the list of their server forms.
    Value flushBackendQueue();
    /// Installs a list of filters, unless it is null, and drops the oldest events up to the first that is recent.
    void filterUpdate(double pruneBefore, const Value& filters);

private:
    std::deque<QueuedEvent> _backendQueue;
    std::map<std::string, IngameEventFilter> _backendFilters;
};

} // namespace zanderly::shell
