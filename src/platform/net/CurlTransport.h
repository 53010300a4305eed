#pragma once

#include "platform/net/HttpTransport.h"

#include <memory>

namespace zanderly::platform {

/// HTTP over the real network. It verifies certificates, and speaks http and https only, redirects included.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void start(TransferId id, const HttpRequest& request) override;
    void cancel(TransferId id) override;
    std::vector<TransferEvent> poll() override;
    /// Sends and takes in what the transfers have to move, keeping their news for the next `poll`. For a wait outside
    /// the loop, such as a box that holds the game until it is answered: the server would give up on a request
    /// whose body never comes, or on an answer that nobody reads.
    void keepMoving();

    /// Sleeps until a transfer has news, `wake` is called or the time is up.
    void wait(Millis longest);
    /// May be called from any thread.
    void wake();

private:
    class Transfer;
    struct State;

    void endFinished();
    void endIdle();
    void end(TransferId id, std::string error, bool addressFault = false);

    std::unique_ptr<State> _state;
};

} // namespace zanderly::platform
