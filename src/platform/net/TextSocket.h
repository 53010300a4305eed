#pragma once

#include "platform/Loop.h"

namespace zanderly::platform {

/// Why a socket failed.
struct SocketError {
    int number = 0;
    std::string text;
};

/// A TCP connection that sends texts, each as UTF-8 followed by a zero byte. What the peer sends is dropped.
class TextSocket : public virtual Object {
public:
    Signal<> connected;
    /// The peer ended the connection.
    Signal<> closed;
    Signal<const SocketError&> failed;

    /// Closes an earlier connection. The outcome arrives in a later turn.
    void connect(const std::string& host, std::uint16_t port);
    void close();
    bool isConnected() const { return _connected; }

    /// Throws unless connected.
    void send(std::string_view text);

protected:
    ~TextSocket() override;

private:
    void open(std::uint32_t address, std::uint16_t port);
    void poll();
    void pollConnecting();
    void pollConnected();
    void fail(int number);

    int _descriptor = -1;
    bool _connected = false;
    std::uint32_t _attempt = 0;
    std::string _unsent;
    CallId _nextPoll{};
};

} // namespace zanderly::platform
