#pragma once

#include "base/ListenerList.h"

#include <type_traits>

namespace zanderly {

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// A notification with arguments. A listener is a method of its owner or a closure that ends with its owner, and takes
/// either all of the arguments or none. Higher priorities are called first, equal ones in the order of adding.
///
///     G::enterFrame.add(this, &Camera::update);
///     button->tapped.add(this, [this, id] { buy(id); });
template <class... Args>
class Signal {
public:
    template <class Owner, class Callback>
    ListenerId add(Owner* owner, Callback callback, ListenOptions options = {}) {
        if constexpr (Method<Callback>) {
            auto call = [owner, callback](Args... args) {
                if constexpr (std::is_invocable_v<Callback, Owner*, Args&...>)
                    (owner->*callback)(args...);
                else
                    (owner->*callback)();
            };
            return addAs(owner, MethodKey::of(callback), call, options);
        } else {
            return addAs(owner, {}, std::move(callback), options);
        }
    }

    template <class Owner, class Callback>
    ListenerId addOnce(Owner* owner, Callback callback, ListenOptions options = {}) {
        return add(owner, std::move(callback), options.once());
    }

    /// Listens and keeps the owner alive until it is removed.
    template <class Owner, class Callback>
    ListenerId addStrong(Owner* owner, Callback callback, ListenOptions options = {}) {
        return add(owner, std::move(callback), options.strong());
    }

    /// For code that is no `Object`: the closure listens until it is removed by its id or the signal goes.
    template <class Callback>
    ListenerId addUnowned(Callback callback, ListenOptions options = {}) {
        return addAs(nullptr, {}, std::move(callback), options);
    }

    /// Adds a closure under a method's identity, for wrappers that adapt the arguments.
    template <class Callback>
    ListenerId addAs(const Object* owner, MethodKey identity, Callback callback, ListenOptions options) {
        return _listeners.add(new Bound<Callback>(owner, identity, options, std::move(callback)));
    }

    void remove(const Object* owner, Method auto method) { _listeners.remove(*owner, MethodKey::of(method)); }
    void remove(ListenerId id) { _listeners.remove(id); }
    /// Removes all methods and closures of one owner.
    void removeOwner(const Object* owner) { _listeners.removeOwner(*owner); }
    void removeAll() { _listeners.clear(); }

    bool has(const Object* owner, Method auto method) const {
        return _listeners.contains(*owner, MethodKey::of(method));
    }
    std::size_t numListeners() const { return _listeners.size(); }
    bool empty() const { return _listeners.empty(); }

    void dispatch(Args... args) const {
        if (!_listeners.mayHaveListeners())
            return;
        ListenerList::Walk walk(_listeners);
        while (Listener* listener = walk.next())
            static_cast<Callable*>(listener)->call(args...);
    }

    /// Calls `between` where a listener of `priority` added before all others of it would be called: after the
    /// listeners of higher priorities and before the rest. For an owner that must hear its own signal in that place
    /// and would otherwise cost a listener's step on every dispatch.
    template <class Between>
    void dispatchAround(std::int32_t priority, Between between, Args... args) const {
        if (!_listeners.mayHaveListeners()) {
            between(args...);
            return;
        }
        ListenerList::Walk walk(_listeners);
        while (Listener* listener = walk.nextAbove(priority))
            static_cast<Callable*>(listener)->call(args...);
        between(args...);
        while (Listener* listener = walk.next())
            static_cast<Callable*>(listener)->call(args...);
    }

    /// Dispatches until `stopped()` answers true after a listener.
    template <class Stopped>
    void dispatchUntil(Stopped stopped, Args... args) const {
        if (!_listeners.mayHaveListeners())
            return;
        ListenerList::Walk walk(_listeners);
        while (Listener* listener = walk.next()) {
            static_cast<Callable*>(listener)->call(args...);
            if (stopped())
                return;
        }
    }

private:
    struct Callable : Listener {
        using Listener::Listener;
        virtual void call(Args... args) = 0;
    };

    template <class Callback>
    struct Bound final : Callable {
        Bound(const Object* owner, MethodKey identity, ListenOptions options, Callback wrapped)
            : Callable(owner, identity, options), callback(std::move(wrapped)) {}

        void call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Callback&, Args&...>)
                callback(args...);
            else
                callback();
        }

        Callback callback;
    };

    ListenerList _listeners;
};

} // namespace zanderly
