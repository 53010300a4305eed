/*
 * Collects lines in `_waitingLines` and sends them once the socket is connected. Until then a
 * timer started by `send` calls `connect` every three seconds; the `connected` signal leads to
 * `flush`, which stops the timer and empties the queue.
 */
#include "shell/logging/SocketQueue.h"

#include "platform/Timer.h"
#include "platform/net/TextSocket.h"
#include "shell/logging/Logger.h"

namespace zanderly::shell {
namespace {

constexpr platform::Millis kReconnectInterval = 3000;

} // namespace

void SocketQueue::constructed() {
    Object::constructed();
    _socket = make<platform::TextSocket>();
    _socket->connected.add(this, &SocketQueue::flush);
    _socket->failed.add(this, &SocketQueue::reportError);
    _reconnectTimer = make<platform::Timer>(kReconnectInterval);
    _reconnectTimer->ticked.add(this, &SocketQueue::connect);
}

void SocketQueue::setServer(std::string server, std::uint16_t port) {
    _server = std::move(server);
    _port = port;
    // Lines still waiting are kept and go to the new server.
    _socket->close();
    connect();
}

void SocketQueue::send(std::string_view message, std::string_view prefix) {
    // Queued even when connected, so that lines leave in the order they came.
    _waitingLines.push_back(text::format("{}{}\n", prefix, message));
    if (_socket->isConnected())
        flush();
    else
        _reconnectTimer->start();
}

void SocketQueue::connect() {
    // The timer can tick before a server has been chosen.
    if (!_server.empty())
        _socket->connect(_server, _port);
}

void SocketQueue::flush() {
    _reconnectTimer->stop();
    // The queue is emptied before the first line is sent, so a line added meanwhile cannot disturb
    // the loop.
    for (const std::string& line : std::exchange(_waitingLines, {}))
        _socket->send(line);
}

void SocketQueue::reportError(const platform::SocketError& error) {
    Logger::error(
        "error in SocketQueue (probalby wrong ip adress): {}\n{}\n(note: if you're a tester - don't report it)",
        error.number, error.text);
}

} // namespace zanderly::shell
