#pragma once

#include "base/Value.h"

namespace zanderly::platform {
class Timer;
}

namespace zanderly::script {
class Listener;
}

namespace zanderly::behaviours {

/// Has the heroes comment on what the player does, and now and then ask for something. It only chooses the hero and the
/// banter; whether that appears is the hero's own draw.
class BanterEventManager final : public virtual Object {
public:
    /// Once the village stands.
    void init();
    /// Before the URI tree goes.
    void clean();

private:
    /// After a wait drawn from that range of the poll's parameter.
    void schedulePoll(std::string_view range);
    void requestPoll();

    std::vector<Ref<script::Listener>> _triggers;
    Ref<platform::Timer> _requestTimer;
};

} // namespace zanderly::behaviours
