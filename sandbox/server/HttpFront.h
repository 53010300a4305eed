#pragma once

#include <memory>
#include <string>

namespace zanderly::sandbox {

class LocalServer;

/// Puts the local server on a free port of 127.0.0.1, on threads of its own, for as long as it exists.
class HttpFront {
public:
    explicit HttpFront(LocalServer& server);
    ~HttpFront();

    /// Ends in "/".
    const std::string& url() const { return _url; }

private:
    struct Listener;

    std::unique_ptr<Listener> _listener;
    std::string _url;
};

} // namespace zanderly::sandbox
