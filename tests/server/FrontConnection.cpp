#include "FrontConnection.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zanderly {

Connection::Connection(int port, int receiving) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiving > 0)
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiving, sizeof(receiving));
    // As the game's client sends: each piece goes out at once, as it is given.
    const int yes = 1;
    ::setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(_socket);
        throw std::runtime_error("The front takes no connection");
    }
}

Connection::~Connection() {
    ::close(_socket);
}

void Connection::send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string Connection::answer(std::chrono::milliseconds patience) const {
    std::string answer;
    const auto until = std::chrono::steady_clock::now() + patience;
    char piece[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, 50) == 0)
            continue;
        const ssize_t read = ::recv(_socket, piece, sizeof(piece), 0);
        if (read <= 0)
            return answer;
        answer.append(piece, static_cast<std::size_t>(read));
    }
    return answer;
}

void Connection::drain() const {
    char piece[65536];
    while (::recv(_socket, piece, sizeof(piece), 0) > 0) {
    }
}

std::string Connection::take(std::size_t most) const {
    std::string taken(most, '\0');
    const ssize_t read = ::recv(_socket, taken.data(), most, 0);
    taken.resize(static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
    return taken;
}

bool Connection::closedByServer() const {
    pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
    char piece;
    return ::poll(&ready, 1, 0) > 0 && ::recv(_socket, &piece, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

std::string headOf(std::string_view answer) {
    return std::string(answer.substr(0, answer.find("\r\n\r\n")));
}

int statusOf(std::string_view answer) {
    return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::stoi(std::string(answer.substr(9, 3))) : 0;
}

std::string bodyOf(std::string_view answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string() : std::string(answer.substr(end + 4));
}

std::vector<Millis> timeLogins(int port, std::string_view login, const std::atomic<int>& loaded, std::size_t loaders) {
    // A load that held logins up as long as it once did would take minutes to time.
    constexpr auto kLongestTiming = std::chrono::seconds(15);
    constexpr std::size_t kLogins = 21;
    const auto loading = std::chrono::steady_clock::now() + kLongestTiming;
    while (std::cmp_less(loaded.load(), loaders) && std::chrono::steady_clock::now() < loading)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<Millis> times;
    const auto until = std::chrono::steady_clock::now() + kLongestTiming;
    while (times.size() < kLogins && std::chrono::steady_clock::now() < until) {
        const auto start = std::chrono::steady_clock::now();
        const Connection connection(port);
        connection.send(login);
        const std::string answer = connection.answer();
        times.emplace_back(std::chrono::steady_clock::now() - start);
        EXPECT_THAT(bodyOf(answer), testing::HasSubstr("session_inited"));
    }
    std::ranges::sort(times);
    return times;
}

} // namespace zanderly
