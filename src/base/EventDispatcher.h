#pragma once

#include "base/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace zanderly {

/// Something that happened, named by a text type. Derive a struct from it to carry a payload.
class Event {
public:
    explicit Event(std::string_view type) : _type(type) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return _type; }

    /// No further listener hears this event.
    void stopImmediatePropagation() const { _stopped = true; }
    bool isStopped() const { return _stopped; }

    /// Asks the sender to leave out what it would do by default.
    void preventDefault() const { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    std::string _type;
    mutable bool _stopped = false;
    mutable bool _defaultPrevented = false;
};

namespace detail {

/// The event class that a method or closure takes; `void` if it takes none.
template <class Callback>
struct EventOf : EventOf<decltype(&Callback::operator())> {};
template <class Result, class Class>
struct EventOf<Result (Class::*)()> : std::type_identity<void> {};
template <class Result, class Class>
struct EventOf<Result (Class::*)() const> : std::type_identity<void> {};
template <class Result, class Class, class Taken>
struct EventOf<Result (Class::*)(const Taken&)> : std::type_identity<Taken> {};
template <class Result, class Class, class Taken>
struct EventOf<Result (Class::*)(const Taken&) const> : std::type_identity<Taken> {};

[[noreturn]] void throwWrongPayload(const Event& event);

} // namespace detail

/// Listeners by event type, with the rules of `Signal`. A listener takes nothing, a `const Event&`, or a const
/// reference to the payload struct that its type is sent with. Serves as a base class or as a field.
class EventDispatcher {
public:
    template <class Owner, class Callback>
    ListenerId addEventListener(std::string_view type, Owner* owner, Callback callback, ListenOptions options = {}) {
        using Taken = typename detail::EventOf<Callback>::type;
        if constexpr (Method<Callback>) {
            auto call = [owner, callback](const auto&... event) { (owner->*callback)(event...); };
            return signalFor(type).addAs(owner, MethodKey::of(callback), adapt<Taken>(call), options);
        } else {
            return signalFor(type).addAs(owner, {}, adapt<Taken>(std::move(callback)), options);
        }
    }

    /// For code that is no `Object`: the closure listens until it is removed by its id or the dispatcher goes.
    template <class Callback>
    ListenerId addUnownedListener(std::string_view type, Callback callback, ListenOptions options = {}) {
        using Taken = typename detail::EventOf<Callback>::type;
        return signalFor(type).addUnowned(adapt<Taken>(std::move(callback)), options);
    }

    void removeEventListener(std::string_view type, const Object* owner, Method auto method) {
        if (EventSignal* signal = find(type))
            signal->remove(owner, method);
    }
    void removeEventListener(std::string_view type, ListenerId id);
    /// Removes one owner's listeners of every type.
    void removeEventListeners(const Object* owner);

    bool hasEventListener(std::string_view type) const;

    /// Answers false if a listener prevented the default.
    bool dispatchEvent(const Event& event) const;
    bool dispatchEvent(std::string_view type) const;

private:
    using EventSignal = Signal<const Event&>;

    template <class Taken, class Callback>
    static auto adapt(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::is_void_v<Taken>)
                callback();
            else if constexpr (std::is_same_v<Taken, Event>)
                callback(event);
            else if (const auto* payload = dynamic_cast<const Taken*>(&event))
                callback(*payload);
            else
                detail::throwWrongPayload(event);
        };
    }

    EventSignal& signalFor(std::string_view type);
    EventSignal* find(std::string_view type);

    std::map<std::string, EventSignal, std::less<>> _signals;
};

} // namespace zanderly
