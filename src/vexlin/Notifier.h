#pragma once

#include "base/EventDispatcher.h"
#include "vexlin/Events.h"

namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::vexlin {

/// The base of every renderer object that others listen to. A listener is a method of its owner or a closure that ends
/// with its owner, and takes nothing, a `const platform::TouchEvent&` or a `const std::string&`. In one dispatch the
/// persistent listeners run first, then the single-time ones.
///
///     node->addListener(vexlin::events::kTouchTap, this, &WorldObject::onClick);
class Notifier : public virtual Object {
public:
    template <class Owner, class Callback>
    ListenerId addListener(std::string_view type, Owner* owner, Callback callback) {
        return add(channel(type).persistent, owner, std::move(callback));
    }

    template <class Owner, class Callback>
    ListenerId addSingleTimeListener(std::string_view type, Owner* owner, Callback callback) {
        return add(channel(type).singleTime, owner, std::move(callback));
    }

    /// For code that is no `Object`: the closure listens until it is removed by its id or the notifier goes.
    template <class Callback>
    ListenerId addUnownedListener(std::string_view type, Callback callback) {
        return add(channel(type).persistent, static_cast<const Object*>(nullptr), std::move(callback));
    }

    void removeListener(std::string_view type, const Object* owner, Method auto method) {
        if (Channel* found = find(type))
            found->persistent.remove(owner, method);
    }

    void removeSingleTimeListener(std::string_view type, const Object* owner, Method auto method) {
        if (Channel* found = find(type))
            found->singleTime.remove(owner, method);
    }

    /// Removes a listener of either kind.
    void removeListener(std::string_view type, ListenerId id);
    /// Removes one owner's listeners of every type and kind.
    void removeListeners(const Object* owner);
    /// Removes every listener of the type; without a type, every listener.
    void removeAllListeners(std::string_view type = {});
    void cleanListeners() { _channels.clear(); }

    bool hasListener(std::string_view type, const Object* owner, Method auto method) const {
        const Channel* found = find(type);
        return found && found->persistent.has(owner, method);
    }

    bool hasSingleTimeListener(std::string_view type, const Object* owner, Method auto method) const {
        const Channel* found = find(type);
        return found && found->singleTime.has(owner, method);
    }

    /// Whether anybody at all listens to the type.
    bool hasListeners(std::string_view type) const;

    void dispatch(std::string_view type) {
        if (!_channels.empty())
            deliver(type, {});
    }
    void dispatch(std::string_view type, const platform::TouchEvent& touch) { deliver(type, {.touch = &touch}); }
    void dispatch(std::string_view type, const std::string& text) { deliver(type, {.text = &text}); }

private:
    struct Payload {
        /// Throws if the event came without one.
        const platform::TouchEvent& asTouch() const;
        /// Empty if the event came without one.
        const std::string& asText() const;

        const platform::TouchEvent* touch = nullptr;
        const std::string* text = nullptr;
    };

    using Listeners = Signal<const Payload&>;

    struct Channel {
        std::string type;
        Listeners persistent;
        Listeners singleTime;
    };

    template <class Owner, class Callback>
    static ListenerId add(Listeners& listeners, Owner* owner, Callback callback) {
        using Taken = typename detail::EventOf<Callback>::type;
        if constexpr (Method<Callback>) {
            auto call = [owner, callback](const auto&... payload) { (owner->*callback)(payload...); };
            return listeners.addAs(owner, MethodKey::of(callback), adapt<Taken>(call), {});
        } else {
            return listeners.addAs(owner, {}, adapt<Taken>(std::move(callback)), {});
        }
    }

    template <class Taken, class Callback>
    static auto adapt(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] const Payload& payload) mutable {
            if constexpr (std::is_void_v<Taken>)
                callback();
            else if constexpr (std::is_same_v<Taken, std::string>)
                callback(payload.asText());
            else
                callback(payload.asTouch());
        };
    }

    void deliver(std::string_view type, const Payload& payload);
    Channel& channel(std::string_view type);
    Channel* find(std::string_view type);
    const Channel* find(std::string_view type) const;

    std::vector<Channel> _channels;
};

} // namespace zanderly::vexlin
