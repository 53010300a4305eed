#pragma once

#include "base/EventDispatcher.h"
#include "base/Value.h"

#include <functional>

namespace zanderly::shell {

/// What the bus keeps of an in-game event: nothing that would hold a world object.
struct QueuedEvent {
    /// Empty for a kind that tells the server nothing but its type.
    using ServerData = std::function<Value()>;

    Value getAdditionalServerData() const { return serverData ? serverData() : Value::record(); }
    Value getServerFormat() const;

    std::string type;
    double timestamp;
    ServerData serverData;
};

/// An event that the server may ask to hear of. It is stamped with the server's time when it is made.
class IngameEvent : public Event {
public:
    explicit IngameEvent(std::string_view type);

    double getTimestamp() const { return _timestamp; }
    QueuedEvent queued() const { return {type(), _timestamp, serverData()}; }

protected:
    /// How to make the event's data for the server, should a filter ever select it.
    virtual QueuedEvent::ServerData serverData() const { return {}; }

private:
    double _timestamp;
};

} // namespace zanderly::shell
