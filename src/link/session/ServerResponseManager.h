#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"
#include "link/session/Reply.h"

namespace zanderly::link {

/// The listeners of server actions, called oldest first. A listener is a method of its source that takes the action's
/// data or nothing, and ends with its source. It listens for a declared reply (`Reply.h`), never for a bare name.
class ServerResponseManager {
public:
    /// Listens until it is removed. The same source, action and method are kept once.
    template <class Source>
    void registerListener(Source* source, const Reply& reply, Method auto method) {
        if (!isRegistered(source, reply, method))
            add(source, reply.action(), method, false);
    }

    /// Listens for one reply, even if the same listener waits already.
    template <class Source>
    void registerOnce(Source* source, const Reply& reply, Method auto method) {
        add(source, reply.action(), method, true);
    }

    /// Removes the newest such registration.
    void unregister(const Object* source, const Reply& reply, Method auto method) {
        remove(reply.action(), find(*source, reply.action(), MethodKey::of(method)));
    }
    void unregisterAll(const Object* source);
    void clear() { _registrations.clear(); }

    bool isAnyRegistered(std::string_view action) const;
    bool isRegistered(const Object* source, const Reply& reply, Method auto method) const {
        return find(*source, reply.action(), MethodKey::of(method)) != kNoSerial;
    }

    void dispatch(std::string_view action, const Value& data);

private:
    using Serial = std::uint64_t;
    static constexpr Serial kNoSerial = 0;

    struct RegisteredItem {
        Serial serial;
        Weak<const Object> source;
        MethodKey method;
        std::function<void(const Value&)> callback;
        bool once;
    };

    template <class Source, class Callback>
    void add(Source* source, std::string_view action, Callback method, bool once) {
        auto call = [source, method]([[maybe_unused]] const Value& data) {
            if constexpr (std::is_invocable_v<Callback, Source*, const Value&>)
                (source->*method)(data);
            else
                (source->*method)();
        };
        insert(action, {++_lastSerial, Weak<const Object>(*source), MethodKey::of(method), call, once});
    }

    void insert(std::string_view action, RegisteredItem item);
    Serial find(const Object& source, std::string_view action, MethodKey method) const;
    bool remove(std::string_view action, Serial serial);

    text::Map<std::vector<RegisteredItem>> _registrations;
    Serial _lastSerial = kNoSerial;
};

} // namespace zanderly::link
