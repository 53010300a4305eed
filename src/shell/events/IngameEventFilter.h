#pragma once

#include "shell/events/IngameEvent.h"

namespace zanderly::shell {

/// The server's wish to hear of events of a `type` whose server data holds `data`. Either may be left out.
class IngameEventFilter {
public:
    explicit IngameEventFilter(const Value& filterObject) : _type(filterObject["type"]), _data(filterObject["data"]) {}

    bool matches(const QueuedEvent& event) const;
    /// The same text for filters that ask for the same, such as "game_state_change;state:move".
    std::string toString() const;

private:
    Value _type;
    Value _data;
};

} // namespace zanderly::shell
