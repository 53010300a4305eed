#pragma once

#include "base/Signal.h"
#include "link/session/BaseMediator.h"

namespace zanderly::link {

/// The transport of a session: it routes the lines of each reply, tells of success and failure, and reconnects.
class RetryMediator : public BaseMediator {
public:
    /// Fires at every completed request, before its reply is routed.
    Signal<> onSuccess;
    Signal<> onFail;

    /// Enables sending and sends the login ahead of the queue. A request in flight is abandoned.
    void reconnect(std::string login);
    /// Empties the queue first.
    void resetAndReconnect(std::string login);
    /// Takes the waiting messages of one kind out of the queue.
    void discardQueued(std::string_view type, std::string_view action);

    const std::string& getSessionId() const { return _sessionId; }
    /// Also writes the id into the envelopes of the waiting messages.
    void setSessionId(std::string_view id);

private:
    std::string longPollBody() const override;
    void onComplete(const std::string& reply) override;
    void onIOError() override { onFail.dispatch(); }

    std::string _sessionId;
};

} // namespace zanderly::link
