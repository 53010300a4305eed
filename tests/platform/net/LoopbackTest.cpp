/*
 * Tests the network classes against real sockets on the loopback. HttpTest runs an HTTP server on
 * its own thread and turns each load into one line of text, "completed: " or "failed: " and the
 * details. Routes that must hang wait for a promise which the test, or at the latest the
 * destructor, fulfils. The socket and transport tests listen on a plain socket instead, to control
 * every byte and the moment of closing.
 */
#include "base/Text.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/Network.h"
#include "platform/net/TextSocket.h"
#include "platform/net/UrlLoader.h"
#include "support/PlatformTest.h"

#include <httplib.h>

#include <future>
#include <thread>

#include <poll.h>

namespace zanderly::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A loader and a real server on this machine.
class HttpTest : public PlatformTest {
protected:
    HttpTest() : PlatformTest({.realHttp = true}) {
        addRoutes();
        // Binding comes before the thread starts, so the port is known to url() as soon as the
        // constructor is done.
        _port = _server.bind_to_any_port("127.0.0.1");
        // Each connection serves one request, so none stays open and idle to hold up the server.
        _server.set_keep_alive_max_count(1);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        loader->completed.add(owner.get(), [this] { outcomes.push_back("completed: " + loader->text()); });
        loader->failed.add(owner.get(), [this](const std::string& error) { outcomes.push_back("failed: " + error); });
    }

    void SetUp() override {
        // No test starts before the server accepts requests.
        ASSERT_TRUE(runUntil([this] { return _server.is_running(); }));
    }

    ~HttpTest() override {
        // Handlers may still be waiting for the promise, and the server's thread could not be
        // joined while they do. So they are released first, then the server is stopped, then its
        // thread joined.
        letServerGoOn();
        _server.stop();
        _thread.join();
    }

    std::string port() const { return std::to_string(_port); }
    std::string url(std::string_view path) const { return "http://127.0.0.1:" + std::to_string(_port) + path.data(); }

    std::string outcomeOf(const HttpRequest& request) {
        // Earlier outcomes are cleared so that the first one found belongs to this request.
        // Nothing may be reported from within load() itself, and a loader that stays quiet gives
        // "no outcome" instead of hanging the test.
        outcomes.clear();
        loader->load(request);
        EXPECT_TRUE(outcomes.empty());
        return runUntil([this] { return !outcomes.empty(); }) ? outcomes.front() : "no outcome";
    }

    void letServerGoOn() {
        // A promise can be fulfilled only once and a second set_value() throws, yet this is called
        // for each piece received and again by the destructor.
        if (_released.wait_for(0s) != std::future_status::ready)
            _release.set_value();
    }

    const Ref<UrlLoader> loader = make<UrlLoader>();
    std::vector<std::string> outcomes;

private:
    void addRoutes() {
        using httplib::Request;
        using httplib::Response;
        _server.Post("/echo", [](const Request& in, Response& out) {
            out.body = in.get_header_value("Content-Type") + "|" + in.get_header_value("X-Mark") + "|" + in.body;
        });
        _server.Get("/hello", [](const Request&, Response& out) { out.body = "hello"; });
        _server.Get("/authorization",
                    [](const Request& in, Response& out) { out.body = in.get_header_value("Authorization"); });
        // The port is read when a request comes, as it is not yet known when the routes are added.
        // The name localhost leads back to this server but makes the address another origin.
        _server.Get("/elsewhere", [this](const Request&, Response& out) {
            out.set_redirect(text::format("http://localhost:{}/authorization", _port));
        });
        _server.Get("/empty", [](const Request&, Response& out) { out.status = 204; });
        _server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/hello"); });
        _server.Get("/escape", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        _server.Get("/silent", [this](const Request&, Response&) { _released.wait(); });
        _server.Get("/halves", [this](const Request&, Response& out) {
            // Announces 8 bytes and sends them in two halves, the second only after the test has
            // let the server go on.
            out.set_content_provider(8, "text/plain", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0)
                    _released.wait();
                return sink.write(offset == 0 ? "left" : "over", 4);
            });
        });
        _server.Get("/cut", [](const Request&, Response& out) {
            // Announces 8 bytes but gives up after 4, so the answer ends before it is whole.
            out.set_content_provider(8, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("left", 4);
            });
        });
    }

    std::promise<void> _release;
    // Made from the promise and so declared after it. It is shared because several handlers may
    // wait on it at once.
    std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

TEST_F(HttpTest, PostsItsBodyAndHeadersAndFollowsRedirects) {
    // The server repeats the content type, the mark and the body, which shows that the & in the
    // JSON arrives as it was written.
    EXPECT_EQ(outcomeOf({.url = url("/echo"),
                         .method = HttpMethod::Post,
                         .body = R"({"a":"b&c"})",
                         .contentType = "application/json",
                         .userAgent = " ",
                         .headers = {{"X-Mark", "7"}}}),
              R"(completed: application/json|7|{"a":"b&c"})");
    EXPECT_EQ(outcomeOf({.url = url("/moved")}), "completed: hello");
    EXPECT_EQ(outcomeOf({.url = url("/empty")}), "completed: ");
}

TEST_F(HttpTest, WhatIsNotAWholeAnswerOverHttpFails) {
    EXPECT_THAT(outcomeOf({.url = url("/missing")}), HasSubstr("status 404"));
    // This route does not answer until the fixture is taken down, so only the idle timeout can end
    // the request.
    EXPECT_THAT(outcomeOf({.url = url("/silent"), .idleTimeout = 50}), HasSubstr("silent for too long"));
    // Sent as it is, the value would end its line and add a second header, "C: d".
    EXPECT_THAT(outcomeOf({.url = url("/hello"), .headers = {{"A", "b\r\nC: d"}}}), HasSubstr("line break"));
    // An answer cut short, a redirect to a file, a file address given directly, and a port where
    // nothing is expected to listen.
    for (const std::string& address :
         {url("/cut"), url("/escape"), std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/")})
        EXPECT_THAT(outcomeOf({.url = address}), StartsWith("failed")) << address;
}

TEST_F(HttpTest, StreamsTheBodyAsItArrives) {
    std::vector<std::string> pieces;
    loader->progressed.add(owner.get(), [&] {
        // takeData() hands over what has come and leaves the loader empty, which is why the
        // completed text is "" while bytesLoaded() still counts 8. The server sends "over" only
        // after this listener lets it go on, so the first half must have been delivered before the
        // body was whole.
        const Bytes piece = loader->takeData();
        pieces.emplace_back(asText(piece));
        letServerGoOn();
    });
    EXPECT_EQ(outcomeOf({.url = url("/halves")}), "completed: ");
    EXPECT_THAT(pieces, ElementsAre("left", "over"));
    EXPECT_EQ(loader->bytesLoaded(), 8U);
    EXPECT_EQ(loader->bytesTotal(), 8U);
}

TEST_F(HttpTest, ANewLoadAbandonsTheOldOne) {
    loader->load({.url = url("/halves")});
    // Makes sure the old load is well under way, with half its body received, before it is
    // replaced. Its remaining half is then free to arrive, but must not be reported.
    ASSERT_TRUE(runUntil([this] { return loader->bytesLoaded() > 0; }));
    letServerGoOn();
    EXPECT_EQ(outcomeOf({.url = url("/hello")}), "completed: hello");
}

TEST_F(HttpTest, AHeaderPresentedToAnOriginGoesThereAloneAndNoRedirectTakesItElsewhere) {
    Network::current().presentTo(url("/"), {"Authorization", "Bearer key"});
    EXPECT_EQ(outcomeOf({.url = url("/authorization")}), "completed: Bearer key");
    EXPECT_EQ(outcomeOf({.url = url("/hello")}), "completed: hello");
    // The same server under another name is another origin, and so is an address that names the first before an "@".
    EXPECT_EQ(outcomeOf({.url = "http://localhost:" + port() + "/authorization"}), "completed: ");
    // In a URL what stands before the "@" is a user and password, and the host is localhost. Those
    // may themselves be sent as an Authorization header, so the test asks only that the key is not
    // in the answer.
    EXPECT_THAT(outcomeOf({.url = "http://127.0.0.1:" + port() + "@localhost:" + port() + "/authorization"}),
                Not(HasSubstr("key")));
    // The first request goes to the right origin and carries the header, but the redirect to
    // localhost must leave it behind.
    EXPECT_EQ(outcomeOf({.url = url("/elsewhere")}), "completed: ");
    // Presented again, it takes the place of the first.
    Network::current().presentTo(url("/"), {"authorization", "Bearer other"});
    // The name was given in small letters this time, so header names are matched without regard to
    // case.
    EXPECT_EQ(outcomeOf({.url = url("/authorization")}), "completed: Bearer other");
}

using TextSocketTest = PlatformTest;

/// A socket listening on a free port of the loopback, and that port; -1 if it could not be had.
std::pair<int, std::uint16_t> listenOnLoopback() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, which lets the system pick a free one; getsockname() then reads it
    // back. On success the caller has to close the listener.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return {-1, 0};
    }
    return {listener, ntohs(address.sin_port)};
}

TEST_F(TextSocketTest, SendsZeroEndedTextsAndReportsTheEndAndARefusal) {
    const auto [listener, port] = listenOnLoopback();
    ASSERT_GE(listener, 0);

    const Ref<TextSocket> socket = make<TextSocket>();
    int error = 0;
    bool closed = false;
    socket->failed.add(owner.get(), [&](const SocketError& failure) { error = failure.number; });
    socket->closed.add(owner.get(), [&] { closed = true; });
    socket->connect("127.0.0.1", port);
    // The system completes the connection in the listener's queue, so the socket can be connected
    // before accept() is called below.
    ASSERT_TRUE(runUntil([&] { return socket->isConnected(); }, 30ms));
    socket->send("a");
    socket->send("b");
    flush();

    const int peer = ::accept(listener, nullptr, nullptr);
    // Filled with question marks so that bytes which did not arrive cannot pass for the zeros that
    // end the texts.
    std::string received(4, '?');
    EXPECT_EQ(::recv(peer, received.data(), received.size(), MSG_WAITALL), 4);
    // The length is given because a string made from the literal alone would stop at the first
    // zero.
    EXPECT_EQ(received, std::string("a\0b\0", 4));
    ::close(peer);
    ::close(listener);
    // With the peer gone the socket reports its end, and with the listener gone nobody answers on
    // that port, so the next connect on the same socket is refused.
    ASSERT_TRUE(runUntil([&] { return closed; }, 30ms));

    socket->connect("127.0.0.1", port);
    ASSERT_TRUE(runUntil([&] { return error != 0; }, 30ms));
    EXPECT_EQ(error, ECONNREFUSED);
}

TEST(CurlTransportTest, KeepsARequestMovingWhileTheLoopIsHeldAndKeepsItsNewsForThePoll) {
    const auto [listener, port] = listenOnLoopback();
    ASSERT_GE(listener, 0);
    // More than three of the server's 65,536-byte reads can hold, so the request has to be carried
    // on over several steps.
    const std::string body(200'000, 'b');

    // A server that gives up on a request that has not come whole within its patience, as servers do.
    std::promise<std::size_t> heard;
    std::thread server([&] {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        std::string request;
        pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
        // Waits at most 2 seconds for a connection. Without one peer stays -1, accept() is not
        // called and the thread still ends, so the join below cannot hang on it.
        int peer = ::poll(&waiting, 1, 2000) == 1 ? ::accept(listener, nullptr, nullptr) : -1;
        char piece[65536];
        while (peer >= 0 && request.size() < body.size() && std::chrono::steady_clock::now() < deadline) {
            // Short waits bring the loop back to its deadline even when no data comes.
            pollfd reading{.fd = peer, .events = POLLIN, .revents = 0};
            if (::poll(&reading, 1, 50) == 1) {
                const ssize_t count = ::recv(peer, piece, sizeof piece, 0);
                if (count <= 0)
                    break;
                request.append(piece, static_cast<std::size_t>(count));
            }
        }
        const std::size_t whole = request.find("\r\n\r\n");
        // The body starts after the 4 characters of the blank line. Without a complete head
        // nothing counts as received.
        const std::size_t got = whole == std::string::npos ? 0 : request.size() - whole - 4;
        if (peer >= 0) {
            const std::string answer = got == body.size() ? "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"
                                                          : "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\n\r\n";
            (void)!::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(peer);
        }
        // Set on every path, with or without a connection, so that get() in the test finds a
        // value.
        heard.set_value(got);
    });

    CurlTransport network;
    network.start(TransferId{1},
                  {.url = "http://127.0.0.1:" + std::to_string(port) + "/", .method = HttpMethod::Post, .body = body});
    // A box holds the loop longer than the server's patience: no poll, only the network kept moving.
    for (const auto until = std::chrono::steady_clock::now() + 2500ms; std::chrono::steady_clock::now() < until;) {
        // Called every 20 ms for 2.5 seconds, against the server's 2. The request can be whole in
        // time only if this call alone sends it on.
        network.keepMoving();
        std::this_thread::sleep_for(20ms);
    }
    server.join();
    ::close(listener);
    EXPECT_EQ(heard.get_future().get(), body.size());

    // Stays empty if no head arrives, which differs from any status.
    std::optional<int> status;
    std::string answer;
    bool ended = false;
    // One poll has to bring everything gathered meanwhile: the head, the body, perhaps in pieces,
    // and the end, whose empty error means success.
    for (const TransferEvent& event : network.poll()) {
        if (const auto* head = std::get_if<HttpResponse>(&event.news))
            status = head->status;
        else if (const auto* piece = std::get_if<Bytes>(&event.news))
            answer += asText(*piece);
        else
            ended = std::get<TransferEnd>(event.news).error.empty();
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer, "ok");
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace zanderly::platform
