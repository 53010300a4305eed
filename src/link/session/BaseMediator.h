#pragma once

#include "base/Object.h"
#include "platform/net/Http.h"

#include <deque>

namespace zanderly::platform {
class UrlLoader;
}

namespace zanderly::link {

/// What a request for a long poll does beside issuing one.
enum class LongPullFlag { NONE, IS_FIRST };

/// Posts messages to the game server one at a time, and keeps a long poll open while there is nothing to send.
class BaseMediator : public virtual Object {
public:
    void initService(std::string_view address);

    /// Sends the JSON text at once, or queues it behind the others, or until a login brings the link back.
    void addMessage(std::string body);
    /// Issues a long poll unless a message is in flight. Nothing is polled before the first `IS_FIRST`.
    void createHangingRequest(LongPullFlag flag = LongPullFlag::NONE);
    /// Abandons what is being loaded. The queue is kept, and messages added meanwhile join it.
    void disableSending();

    const std::string& host() const { return _host; }
    /// Whether the last failure showed that no game server can ever be reached at the address: nothing has answered
    /// there yet, and the address leads nowhere.
    bool isAddressWrong() const { return _addressWrong; }
    /// Whether the server refused the last request for want of its key: it keeps another key than the game has found.
    bool isKeyRefused() const { return _keyRefused; }
    /// Where the server that refused the key says that it keeps it; empty if it did not say.
    const std::string& serversKeyFile() const { return _serversKeyFile; }

protected:
    /// Sends a message at once, in place of whatever is being loaded.
    void sendMessage(std::string body);
    void enableSending() { _sendingEnabled = true; }
    std::deque<std::string>& queue() { return _queue; }

    virtual std::string longPollBody() const = 0;
    /// While it runs, a completed message still counts as in flight. It must not throw.
    virtual void onComplete(const std::string& reply) = 0;
    /// Sending is disabled by then, and the failed request is gone.
    virtual void onIOError() = 0;

private:
    platform::HttpRequest createRequest(std::string body) const;
    void noteResponse(const platform::HttpResponse& response);
    void handleCompletion();
    void handleFailure(const std::string& error);

    Ref<platform::UrlLoader> _loader;
    std::string _host;
    std::deque<std::string> _queue;
    bool _sendingInProgress = false;
    bool _sendingEnabled = true;
    bool _longPollArmed = false;
    /// Whether the server has answered at this address since it was set.
    bool _reached = false;
    bool _addressWrong = false;
    bool _keyRefused = false;
    std::string _serversKeyFile;
    /// What the terminal was last told of a failure, until the next success: it hears each reason once.
    std::string _told;
};

} // namespace zanderly::link
