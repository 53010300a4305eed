#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace zanderly::sandbox {

class LocalServer;

/// Puts the local server on a port of 127.0.0.1, on threads of its own, for as long as it exists.
///
/// Every program on the machine, and every web page that the player opens, can reach that port. So a request must
/// carry the server's key, which only the player's own programs can read, before anything else of it counts; it must
/// name the server's own address as its host and come from no other origin, and it must arrive whole, within its
/// limits, in the time that a request is given from its connection on; until it has, it holds no thread. Its head is
/// read once, by the gate, and the HTTP library is given only what the gate has read. Polls held for pushes take no
/// more than half the threads, and answers that their readers have stalled on a quarter.
class HttpFront {
public:
    /// The time that a request is given, from its connection to its last byte.
    static constexpr std::chrono::milliseconds kWholeRequest{10'000};

    /// On a free port unless it is given one, which a client can find again after a restart.
    explicit HttpFront(LocalServer& server, int port = 0, std::chrono::milliseconds wholeRequest = kWholeRequest);
    ~HttpFront();

    /// Ends in "/".
    const std::string& url() const { return _url; }
    int port() const { return _port; }

private:
    struct Listener;

    std::unique_ptr<Listener> _listener;
    std::string _url;
    int _port = 0;
};

} // namespace zanderly::sandbox
