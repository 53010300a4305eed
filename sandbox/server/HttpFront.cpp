#include "sandbox/server/HttpFront.h"

#include "base/DecodeLimits.h"
#include "base/Text.h"
#include "sandbox/server/LocalServer.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include <sys/socket.h>

namespace zanderly::sandbox {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kPollGlance = 25ms;
/// Well inside the client's patience, which is five minutes.
constexpr auto kLongestPoll = 2min;

} // namespace

struct HttpFront::Listener {
    explicit Listener(LocalServer& local) : server(local) {}

    void send(LocalServer::Reply reply, httplib::Response& response) const {
        std::this_thread::sleep_for(reply.delay);
        if (reply.heldPoll)
            reply.body = awaitPush(*reply.heldPoll);
        // Left unset, the status becomes 200, or 206 if a range was asked for.
        if (reply.status != 200)
            response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    }

    std::string awaitPush(std::uint64_t poll) const {
        for (auto waited = 0ms; waited < kLongestPoll && !closing; waited += kPollGlance) {
            if (std::optional<std::string> body = server.answerPoll(poll))
                return std::move(*body);
            std::this_thread::sleep_for(kPollGlance);
        }
        return {};
    }

    LocalServer& server;
    httplib::Server http;
    std::atomic<bool> closing = false;
    std::thread thread;
};

HttpFront::HttpFront(LocalServer& server, int port) : _listener(std::make_unique<Listener>(server)) {
    Listener& listener = *_listener;
    // The body is read by hand: it is declared as a form, and the library would limit and parse it as one.
    listener.http.Post(
        "/", [&listener](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* piece, std::size_t length) {
                return body.append(piece, length).size() <= kLongestDocument;
            });
            listener.send(listener.server.post(body), response);
        });
    listener.http.Get("/(.*)", [&listener](const httplib::Request& request, httplib::Response& response) {
        listener.send(listener.server.get(request.matches.str(1)), response);
    });
    // A connection that is kept open would hold up the end of the program.
    listener.http.set_keep_alive_max_count(1);
    listener.http.set_tcp_nodelay(true);
    // The library's default would let a second server share the port; a restart may still take it over at once.
    listener.http.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    if (port == 0)
        _port = listener.http.bind_to_any_port(kLoopback);
    else if (listener.http.bind_to_port(kLoopback, port))
        _port = port;
    else
        throw std::runtime_error(text::format(
            "The local server cannot listen at {}:{}, which something else may be using; give it another --port",
            kLoopback, port));
    if (_port <= 0)
        throw std::runtime_error("The local server cannot open a port");
    _url = text::format("http://{}:{}/", kLoopback, _port);
    server.setBaseUrl(_url);
    listener.thread = std::thread([&listener] { listener.http.listen_after_bind(); });
    while (!listener.http.is_running())
        std::this_thread::sleep_for(1ms);
}

HttpFront::~HttpFront() {
    _listener->closing = true;
    _listener->http.stop();
    _listener->thread.join();
}

} // namespace zanderly::sandbox
