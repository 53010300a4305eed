/*
 * Runs a connection by polling a non-blocking socket from the loop, while a worker does the name
 * lookup, which can block. `connect` starts the lookup, `open` begins the connection, and `poll`
 * then repeats itself, first until the connection stands and afterwards to drain input and push
 * out `_unsent`. `fail` and a peer's ending both go through `close` before listeners are told, so
 * a listener may connect again.
 */
#include "platform/net/TextSocket.h"

#include "platform/Workers.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace zanderly::platform {
namespace {

constexpr Millis kPollInterval = 30;
constexpr std::size_t kLargestBacklog = std::size_t{4} << 20;

/// The host's IPv4 address in network order.
std::uint32_t resolve(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &wanted, &found))
        throw std::runtime_error(::gai_strerror(error));
    const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return address;
}

bool mustOnlyWait(int error) {
    return error == EAGAIN || error == EINTR;
}

} // namespace

TextSocket::~TextSocket() {
    close();
}

void TextSocket::connect(const std::string& host, std::uint16_t port) {
    close();
    workers().run(
        this, [host] { return resolve(host); },
        [this, port, attempt = _attempt](std::uint32_t address) {
            // `close` raises `_attempt`, so the answer to a lookup that has since been closed or
            // replaced no longer matches and is dropped.
            if (attempt == _attempt)
                open(address, port);
        },
        [this, attempt = _attempt](const std::string& error) {
            if (attempt == _attempt)
                failed.dispatch({EHOSTUNREACH, error});
        });
}

void TextSocket::close() {
    ++_attempt;
    _connected = false;
    _unsent.clear();
    if (_descriptor >= 0)
        ::close(std::exchange(_descriptor, -1));
    if (Loop::isAvailable())
        loop().cancel(_nextPoll);
}

void TextSocket::send(std::string_view text) {
    if (!_connected)
        throw std::logic_error("A text was sent to a socket that is not connected");
    _unsent.append(text).push_back('\0');
    // Replacing the pending poll lets several texts sent in one turn go out together.
    loop().cancel(_nextPoll);
    _nextPoll = loop().post(this, &TextSocket::poll);
}

void TextSocket::open(std::uint32_t address, std::uint16_t port) {
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
    _descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool begun =
        _descriptor >= 0 &&
        (::connect(_descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EINPROGRESS);
    if (begun)
        poll();
    else
        fail(errno);
}

void TextSocket::poll() {
    // Scheduled before the work, so that a `close` during it, by a failure or a listener, also
    // cancels this next poll.
    _nextPoll = loop().after(this, kPollInterval, &TextSocket::poll);
    if (_connected)
        pollConnected();
    else
        pollConnecting();
}

void TextSocket::pollConnecting() {
    pollfd state{.fd = _descriptor, .events = POLLOUT};
    if (::poll(&state, 1, 0) <= 0)
        return;
    // A socket becomes writable when connecting fails too, so `SO_ERROR` has to tell the two
    // outcomes apart.
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0) {
        fail(error);
        return;
    }
    _connected = true;
    connected.dispatch();
}

void TextSocket::pollConnected() {
    std::array<char, 4096> dropped{};
    const ssize_t received = ::recv(_descriptor, dropped.data(), dropped.size(), 0);
    if (received == 0) {
        close();
        closed.dispatch();
        return;
    }
    if (received < 0 && !mustOnlyWait(errno)) {
        fail(errno);
        return;
    }
    // The kernel may take only a part: if it accepts 6 of 10 bytes, the other 4 wait for the next
    // poll. `MSG_NOSIGNAL` turns a broken connection into an error here instead of a signal that
    // could end the process.
    const ssize_t sent = ::send(_descriptor, _unsent.data(), _unsent.size(), MSG_NOSIGNAL);
    if (sent >= 0)
        _unsent.erase(0, static_cast<std::size_t>(sent));
    else if (!mustOnlyWait(errno))
        fail(errno);
    else if (_unsent.size() > kLargestBacklog)
        fail(ENOBUFS);
}

void TextSocket::fail(int number) {
    close();
    failed.dispatch({number, std::generic_category().message(number)});
}

} // namespace zanderly::platform
