#pragma once

#include <memory>
#include <string>

namespace zanderly::sandbox {

class LocalServer;

/// Puts the local server on a port of 127.0.0.1, on threads of its own, for as long as it exists.
class HttpFront {
public:
    /// On a free port unless it is given one, which a client can find again after a restart.
    explicit HttpFront(LocalServer& server, int port = 0);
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
