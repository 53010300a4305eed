#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/server/LocalServer.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"

#include <chrono>
#include <iostream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace zanderly;

namespace {

using namespace std::chrono_literals;

/// Stands in the inputs for the session id of the player that is logged in, so that they reach every route. It is as
/// long as a session id, so that the lengths that a request declares still hold.
constexpr std::string_view kSessionMark = "@session-id-of-the-fuzzed-player";
static_assert(kSessionMark.size() == 32);
/// Stands in the inputs for the server's port, which the host that a request names must have.
constexpr std::string_view kPortMark = "@port";
constexpr std::string_view kDevice = "fuzzing-device";
/// A held long poll is let go by the next message; a request that gets no answer at all in this time is a hang.
constexpr auto kPatience = 10s;
constexpr auto kGlance = 50ms;
/// After this long without an answer, the request is taken to be all that the input holds: a server that waits for
/// the rest of a short request then finds the connection's end, as when a client gives up.
constexpr auto kWholeRequest = 100ms;
constexpr std::size_t kMostAnswerRead = 1 << 20;
constexpr std::string_view kEscapedError = "HTTP/1.1 500";

/// The local server behind its HTTP front, over the sample packages, kept from one input to the next.
struct Served {
    Served()
        : server(sandbox::ServerOptions{TestGame::withSamples().packageRoot, saves.path(), "grown",
                                        [] { return 1'800'000'000.0; }}),
          front(server) {}

    /// A message of no consequence, which also lets go of a held long poll.
    sandbox::LocalServer::Reply glance() {
        return server.post(
            json::encode(Value::record({{"type", "player"}, {"action", "get_content"}, {"sid", session}})));
    }

    /// Logs the fuzzing device in again if an input has logged in another.
    void keepSession() {
        if (!session.empty() && glance().status == 200)
            return;
        const Value message = Value::record(
            {{"action", "login"}, {"id", kDevice}, {"data", Value::record({{"secret", "device-secret"}})}});
        const std::string body = server.post(json::encode(message)).body;
        session = json::decode(text::split(body, "\r\n").at(0))["data"]["session_id"].textOr();
    }

    TemporaryFolder saves;
    sandbox::LocalServer server;
    sandbox::HttpFront front;
    std::string session;
};

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        std::cerr << "The local server does not take connections\n";
        std::abort();
    }
    return socket;
}

void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // The server may close a connection that it cannot make sense of before it has read all of it.
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

/// Reads until the server closes the connection. A message in between lets go of a long poll that the input held.
void awaitAnswer(int socket, Served& served) {
    std::string answer;
    char piece[4096];
    for (auto waited = 0ms; waited < kPatience; waited += kGlance) {
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, static_cast<int>(kGlance.count())) == 0) {
            if (waited >= kWholeRequest)
                ::shutdown(socket, SHUT_WR);
            served.glance();
            continue;
        }
        const ssize_t read = ::recv(socket, piece, sizeof(piece), 0);
        if (read > 0) {
            answer.append(piece, std::min(static_cast<std::size_t>(read), kMostAnswerRead - answer.size()));
            continue;
        }
        // The server's own answers never have this status: the HTTP front gives it to an error that escaped.
        if (answer.starts_with(kEscapedError)) {
            std::cerr << "An error escaped the local server:\n" << answer << '\n';
            std::abort();
        }
        return;
    }
    std::cerr << "The local server never finished its answer\n";
    std::abort();
}

} // namespace

// Each input is the bytes of one HTTP request to the local server, as they come over its socket: the request line,
// the headers and the body, which for a message is JSON. The marks above stand for the current session's id and the
// server's port. The server's key goes in after the first line, as the game's client sends it: without it, every input
// would be refused unread.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Served* const served = new Served;
    served->keepSession();
    std::string request = text::replaceAll(text::replaceAll(asText({data, size}), kSessionMark, served->session),
                                           kPortMark, std::to_string(served->front.port()));
    if (const std::size_t line = request.find("\r\n"); line != std::string::npos)
        request.insert(line + 2, text::format("Authorization: Bearer {}\r\n", served->server.key().text()));
    const int socket = connectTo(served->front.port());
    sendAll(socket, request);
    awaitAnswer(socket, *served);
    ::close(socket);
    return 0;
}
