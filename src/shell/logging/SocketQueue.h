#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

namespace zanderly::platform {
struct SocketError;
class TextSocket;
class Timer;
} // namespace zanderly::platform

namespace zanderly::shell {

/// Sends lines to a log receiver, keeping them and trying again for as long as it cannot be reached.
class SocketQueue : public virtual Object {
public:
    void setServer(std::string server, std::uint16_t port);
    void send(std::string_view message, std::string_view prefix = {});

protected:
    void constructed() override;

private:
    void connect();
    void flush();
    void reportError(const platform::SocketError& error);

    Ref<platform::TextSocket> _socket;
    Ref<platform::Timer> _reconnectTimer;
    std::string _server;
    std::uint16_t _port = 0;
    std::vector<std::string> _waitingLines;
};

} // namespace zanderly::shell
