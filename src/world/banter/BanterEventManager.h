#pragma once

#include "base/Value.h"

namespace zanderly::platform {
class Timer;
}

namespace zanderly::script {
class Listener;
}

namespace zanderly::world {

/// Has the heroes comment on what the player does, and now and then ask for something. It only chooses the hero and the
/// banter; whether that appears is the hero's own draw.
class BanterEventManager final : public virtual Object {
public:
    static constexpr std::string_view BANTER_TYPE_NEUTRAL = "neutral";
    static constexpr std::string_view BANTER_TYPE_POSITIVE = "positive";
    static constexpr std::string_view BANTER_TYPE_NEGATIVE = "negative";
    static constexpr std::string_view BANTER_TYPE_REQUEST = "request";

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

} // namespace zanderly::world
