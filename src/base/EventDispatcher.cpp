/*
 * Keeps one signal of listeners for each event type and sends an event to the signal of its type
 * until the event is stopped. Lookups for removing, asking and dispatching never create a signal;
 * only signalFor does.
 */
#include "base/EventDispatcher.h"

#include "base/Errors.h"

namespace zanderly {

void detail::throwWrongPayload(const Event& event) {
    throw TypeError("The event \"" + event.type() + "\" lacks the payload that a listener expects");
}

void EventDispatcher::removeEventListener(std::string_view type, ListenerId id) {
    if (EventSignal* signal = find(type))
        signal->remove(id);
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    for (auto& [type, signal] : _signals)
        signal.removeOwner(owner);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = _signals.find(type);
    // Removing listeners leaves their signal in the map, so finding one does not prove that anyone
    // listens.
    return found != _signals.end() && !found->second.empty();
}

bool EventDispatcher::dispatchEvent(const Event& event) const {
    if (const auto found = _signals.find(event.type()); found != _signals.end())
        found->second.dispatchUntil([&event] { return event.isStopped(); }, event);
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEvent(std::string_view type) const {
    // With no listener, nothing can prevent the default, so the answer is true and no event is
    // built.
    return !hasEventListener(type) || dispatchEvent(Event(type));
}

EventDispatcher::EventSignal& EventDispatcher::signalFor(std::string_view type) {
    EventSignal* signal = find(type);
    return signal ? *signal : _signals[std::string(type)];
}

EventDispatcher::EventSignal* EventDispatcher::find(std::string_view type) {
    const auto found = _signals.find(type);
    return found == _signals.end() ? nullptr : &found->second;
}

} // namespace zanderly
