#include "sandbox/server/HttpFront.h"

#include "base/Text.h"
#include "sandbox/server/HttpFrontHead.h"
#include "sandbox/server/LocalServer.h"
#include "sandbox/server/RequestLimits.h"
#include "sandbox/server/ServerKey.h"
#include "sandbox/server/Terminal.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <limits>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zanderly::sandbox {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kPollGlance = 25ms;
/// Well inside the client's patience, which is five minutes.
constexpr auto kLongestPoll = 2min;

/// Connections whose request is still on its way cost a few bytes each and no thread; past this many, the one heard
/// from least lately goes.
constexpr std::size_t kMostArriving = 1024;
/// Of the files that the process may hold open, the share that arriving connections may take: the rest stay for the
/// database, the files served, the answers under way and the connection that the next request comes by.
constexpr std::size_t kArrivingShareOfFiles = 4;

/// How many connections may be arriving at once. Past the files that the process may open, the system refuses
/// every new connection, a keyed one too, until some of those held by other programs time out; so the limit is raised
/// as far as the system lets the user, and the gate keeps well within it.
std::size_t mostArriving() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return kMostArriving;
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            files = raised;
    }
    return files.rlim_cur == RLIM_INFINITY
               ? kMostArriving
               : std::min<std::size_t>(kMostArriving, static_cast<std::size_t>(files.rlim_cur) / kArrivingShareOfFiles);
}
/// Whole requests that wait for a thread; past this many, the server is too busy for another.
constexpr std::size_t kMostWaiting = 256;
/// Each holds a request until it is answered, a long poll for up to two minutes.
constexpr std::size_t kAnsweringThreads = 16;
/// Polls held at once, at most, since any program may open sessions and poll in each: past this many, the one held
/// longest is answered with nothing, as a poll with nothing to push is, and its client polls again. The other threads
/// stay free for requests that are answered at once.
constexpr std::size_t kMostHeldPolls = kAnsweringThreads / 2;
/// An answer that the other side does not take up in this time is abandoned.
constexpr auto kLongestAnswer = 30s;
/// What a reader may take to make room for more of its answer before it counts as stalled: a reader that takes its
/// answer up, however slowly, never waits so long between its pieces.
constexpr auto kStallGrace = 2s;
/// How often the terminal is told at most of requests refused for want of the key.
constexpr auto kTellingEvery = 1min;
/// Answers that wait at once for their readers to take them up, at most, since a program may ask for a large file and
/// read nothing: past this many, the one that has waited longest is abandoned, once it has stalled.
constexpr std::size_t kMostStalledAnswers = kAnsweringThreads / 4;
/// How often a stalled answer looks whether it must give up.
constexpr auto kStallGlance = 25ms;
constexpr std::size_t kReadPiece = std::size_t{64} << 10;
/// The longest that the waiting thread sleeps, so that it notices its end.
constexpr auto kLongestNap = 1s;

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kTimedOut = 408;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kUnavailable = 503;

std::string_view reasonOf(int status) {
    switch (status) {
    case kBadRequest: return "Bad Request";
    case kUnauthorized: return "Unauthorized";
    case kForbidden: return "Forbidden";
    case kTimedOut: return "Request Timeout";
    case kLengthRequired: return "Length Required";
    case kTooLarge: return "Content Too Large";
    case kHeadTooLarge: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
    }
}

/// Answers a request that is not taken, however little of it has arrived, and ends its connection.
void refuse(int socket, int status, std::string_view headers = {}) {
    const std::string answer = text::format("HTTP/1.1 {} {}\r\n{}Content-Length: 0\r\nConnection: close\r\n\r\n",
                                            status, reasonOf(status), headers);
    // The answer fits in any socket's buffer; one that is full belongs to a peer that reads nothing.
    [[maybe_unused]] const ssize_t sent = ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

/// Threads that wait on the other side of a connection, each under an id of its own. Past so many at once, the one
/// that has waited longest gives up, once it has waited the grace: one that the other side keeps busy is never the one.
class Waits {
public:
    Waits(std::size_t most, std::chrono::milliseconds grace) : _most(most), _grace(grace) {}

    void begin(std::uint64_t id) {
        const std::lock_guard lock(_mutex);
        _waiting.emplace_back(id, Clock::now());
    }

    /// Whether the wait of that id may go on.
    bool goesOn(std::uint64_t id) {
        const std::lock_guard lock(_mutex);
        const auto found = std::ranges::find(_waiting, id, &std::pair<std::uint64_t, Clock::time_point>::first);
        if (found == _waiting.end())
            return false;
        if (found != _waiting.begin() || _waiting.size() <= _most || Clock::now() - found->second < _grace)
            return true;
        _waiting.pop_front();
        return false;
    }

    void end(std::uint64_t id) {
        const std::lock_guard lock(_mutex);
        std::erase_if(_waiting, [id](const auto& each) { return each.first == id; });
    }

private:
    const std::size_t _most;
    const std::chrono::milliseconds _grace;
    std::mutex _mutex;
    /// With the time that each began, the one that has waited longest first.
    std::deque<std::pair<std::uint64_t, Clock::time_point>> _waiting;
};

/// A request that has arrived whole, with the connection that it came by.
struct Arrived {
    int socket = -1;
    std::string bytes;
};

/// Gathers requests on one thread, a connection at a time as its bytes come, until a request is whole or its time is
/// up. A connection that sends nothing, or a byte now and then, holds nothing but its place here.
class Gate {
public:
    Gate(const ServerKey& key, std::chrono::milliseconds patience, std::function<void(Arrived)> pass)
        : _key(key), _patience(patience), _pass(std::move(pass)), _keyFileLine(keyFileLine(key.file())),
          _mostArriving(mostArriving()) {
        if (::pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("The local server cannot make a pipe");
    }

    ~Gate() {
        close();
        ::close(_wake[0]);
        ::close(_wake[1]);
    }

    void open(int port) {
        _port = port;
        _thread = std::thread([this] { run(); });
    }

    /// From any thread.
    void admit(int socket) {
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
        {
            const std::lock_guard lock(_mutex);
            _admitted.push_back(socket);
        }
        wake();
    }

    void close() {
        if (_closing.exchange(true) || !_thread.joinable())
            return;
        wake();
        _thread.join();
    }

private:
    struct Arriving {
        int socket = -1;
        Clock::time_point deadline;
        HeadReader reader;
        Clock::time_point heardAt = Clock::now();
        std::string bytes{};
        /// Read once, whatever comes after it.
        std::optional<Head> head{};
    };

    /// Names the file of the key to a client that lacks it, since it may keep its files elsewhere than its server.
    static std::string keyFileLine(const std::filesystem::path& file) {
        const std::string name = file.string();
        return std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; })
                   ? text::format("WWW-Authenticate: Bearer\r\nZanderly-Key-File: {}\r\n", name)
                   : std::string("WWW-Authenticate: Bearer\r\n");
    }

    void wake() const {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(_wake[1], &byte, 1);
    }

    void run() {
        std::deque<Arriving> arriving;
        std::vector<pollfd> ready;
        while (!_closing) {
            takeAdmitted(arriving);
            ready.assign(1, pollfd{.fd = _wake[0], .events = POLLIN, .revents = 0});
            for (const Arriving& each : arriving)
                ready.push_back({.fd = each.socket, .events = POLLIN, .revents = 0});
            auto nap = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestNap);
            for (const Arriving& each : arriving)
                nap = std::min(nap, std::chrono::ceil<std::chrono::milliseconds>(each.deadline - Clock::now()));
            ::poll(ready.data(), ready.size(), static_cast<int>(std::max(nap, 0ms).count()));
            char drained[64];
            while (::read(_wake[0], drained, sizeof(drained)) > 0) {
            }
            const Clock::time_point now = Clock::now();
            // Those that stay move up in place, since a busy gate comes by here for every piece that arrives.
            std::size_t kept = 0;
            for (std::size_t at = 0; at < arriving.size(); ++at) {
                Arriving& each = arriving[at];
                if (ready[at + 1].revents != 0 && done(each))
                    continue;
                if (now >= each.deadline) {
                    refuse(each.socket, kTimedOut);
                    continue;
                }
                if (kept != at)
                    arriving[kept] = std::move(each);
                ++kept;
            }
            arriving.erase(arriving.begin() + static_cast<std::ptrdiff_t>(kept), arriving.end());
            tellOfRefusals(now);
        }
        takeAdmitted(arriving);
        for (const Arriving& each : arriving)
            ::close(each.socket);
    }

    void takeAdmitted(std::deque<Arriving>& arriving) {
        std::vector<int> admitted;
        {
            const std::lock_guard lock(_mutex);
            admitted.swap(_admitted);
        }
        for (const int socket : admitted) {
            arriving.push_back({.socket = socket, .deadline = Clock::now() + _patience, .reader = {_port, _key}});
            if (arriving.size() > _mostArriving) {
                // A request that comes as fast as it can keeps its place; a connection that has stalled gives it up.
                const auto quietest = std::ranges::min_element(arriving, {}, &Arriving::heardAt);
                refuse(quietest->socket, kUnavailable);
                arriving.erase(quietest);
            }
        }
    }

    /// Reads what has come; answers whether the connection has left the gate.
    bool done(Arriving& request) {
        char piece[4096];
        for (;;) {
            if (!request.head)
                request.head = request.reader.read(request.bytes);
            const std::optional<Head>& head = request.head;
            if (head && head->refusal != 0) {
                refuse(request.socket, head->refusal, head->refusal == kUnauthorized ? _keyFileLine : "");
                if (head->refusal == kUnauthorized)
                    ++_unkeyed;
                return true;
            }
            const std::size_t whole = head ? head->length + head->bodyLength : kLongestHead;
            if (head && request.bytes.size() >= whole) {
                // Whatever follows is another request, which a connection that closes after its answer never makes.
                _pass({request.socket, head->passed + request.bytes.substr(head->length, head->bodyLength)});
                return true;
            }
            const std::size_t wanted = std::min({sizeof(piece), whole - request.bytes.size(), kReadPiece});
            const ssize_t read = ::recv(request.socket, piece, wanted, 0);
            if (read > 0) {
                request.bytes.append(piece, static_cast<std::size_t>(read));
                request.heardAt = Clock::now();
                continue;
            }
            if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return false;
            // The other side has gone before its request was whole.
            ::close(request.socket);
            return true;
        }
    }

    /// One line at most in each while, however many come: the terminal is the player's, and a flood would bury it.
    void tellOfRefusals(Clock::time_point now) {
        if (_unkeyed == 0 || now < _nextTelling)
            return;
        std::cerr << text::format("The local server refused {} request{} without its key {}: another program, or a "
                                  "page in a browser, is sending to its port.\n",
                                  _unkeyed, _unkeyed == 1 ? "" : "s", _toldBefore ? "in the last minute" : "just now");
        _toldBefore = true;
        _unkeyed = 0;
        _nextTelling = now + kTellingEvery;
    }

    const ServerKey& _key;
    const std::chrono::milliseconds _patience;
    const std::function<void(Arrived)> _pass;
    const std::string _keyFileLine;
    const std::size_t _mostArriving;
    int _port = 0;
    int _wake[2] = {-1, -1};
    std::mutex _mutex;
    std::vector<int> _admitted;
    std::atomic<bool> _closing = false;
    std::thread _thread;
    /// Requests refused for want of the key since the terminal was last told.
    std::uint64_t _unkeyed = 0;
    Clock::time_point _nextTelling{};
    bool _toldBefore = false;
};

/// Reads a request that has arrived whole, and writes its answer to the connection.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(Arrived& arrived, Waits& stalls) : _arrived(arrived), _stalls(stalls) {}

    bool is_readable() const override { return _read < _arrived.bytes.size(); }
    bool is_writable() const override { return awaitWritable(); }

    ssize_t read(char* into, std::size_t size) override {
        const std::size_t length = std::min(size, _arrived.bytes.size() - _read);
        std::memcpy(into, _arrived.bytes.data() + _read, length);
        _read += length;
        return static_cast<ssize_t>(length);
    }

    ssize_t write(const char* from, std::size_t size) override {
        std::size_t written = 0;
        while (written < size) {
            if (!awaitWritable())
                return -1;
            const ssize_t sent = ::send(_arrived.socket, from + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return -1;
            written += static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
        }
        return static_cast<ssize_t>(written);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { nameOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { nameOf(::getsockname, ip, port); }
    socket_t socket() const override { return _arrived.socket; }

private:
    bool awaitWritable() const {
        if (!_deadline)
            _deadline = Clock::now() + kLongestAnswer;
        pollfd writable{.fd = _arrived.socket, .events = POLLOUT, .revents = 0};
        if (::poll(&writable, 1, 0) != 0)
            return (writable.revents & POLLOUT) != 0;
        const auto id = static_cast<std::uint64_t>(_arrived.socket);
        _stalls.begin(id);
        bool ready = false;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*_deadline - Clock::now());
            if (left <= 0ms || !_stalls.goesOn(id))
                break;
            if (::poll(&writable, 1,
                       static_cast<int>(std::min<std::chrono::milliseconds>(left, kStallGlance).count())) != 0) {
                ready = (writable.revents & POLLOUT) != 0;
                break;
            }
        }
        _stalls.end(id);
        return ready;
    }

    void nameOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        char written[INET_ADDRSTRLEN] = {};
        if (name(_arrived.socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            ::inet_ntop(AF_INET, &address.sin_addr, written, sizeof(written))) {
            ip = written;
            port = ntohs(address.sin_port);
        }
    }

    Arrived& _arrived;
    Waits& _stalls;
    std::size_t _read = 0;
    mutable std::optional<Clock::time_point> _deadline;
};

/// Runs each task at once, on the thread that accepts: that only hands the connection to the gate.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

} // namespace

struct HttpFront::Listener : httplib::Server {
    Listener(LocalServer& local, std::chrono::milliseconds wholeRequest)
        : server(local), gate(local.key(), wholeRequest, [this](Arrived arrived) { hand(std::move(arrived)); }) {
        new_task_queue = [] { return new AtOnce; };
    }

    void send(LocalServer::Reply reply, httplib::Response& response, httplib::Request* ranged = nullptr) {
        std::this_thread::sleep_for(reply.delay);
        if (reply.heldPoll)
            reply.body = awaitPush(*reply.heldPoll);
        // Left unset, the status becomes 200, or 206 if a range was asked for.
        if (reply.status != 200)
            response.status = reply.status;
        if (!reply.file.empty())
            stream(reply.file, response, ranged);
        else
            response.set_content(reply.body, "application/octet-stream");
    }

    /// The file a piece at a time, as the other side takes it up, or the one range of it that the request asks for.
    static void stream(const std::filesystem::path& file, httplib::Response& response, httplib::Request* ranged) {
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(file, failed);
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        if (failed || !*in) {
            response.status = kNotFound;
            return;
        }
        if (ranged != nullptr && !fitRange(*ranged, size)) {
            response.status = kRangeNotSatisfiable;
            response.set_header("Content-Range", text::format("bytes */{}", size));
            return;
        }
        response.set_content_provider(static_cast<std::size_t>(size), "application/octet-stream",
                                      [in, piece = std::make_shared<std::string>(kReadPiece, '\0')](
                                          std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          in->seekg(static_cast<std::streamoff>(offset));
                                          in->read(piece->data(),
                                                   static_cast<std::streamsize>(std::min(length, piece->size())));
                                          const auto read = static_cast<std::size_t>(in->gcount());
                                          return read > 0 && sink.write(piece->data(), read);
                                      });
    }

    /// Brings the range that the request asks for within the file, or answers false if none of it is there. The
    /// library takes a range as it is written and would promise bytes beyond the end, which a download that starts
    /// again after the file has shrunk asks for.
    static bool fitRange(httplib::Request& request, std::uintmax_t size) {
        if (request.ranges.size() != 1)
            return true;
        auto& [first, last] = request.ranges.front();
        const auto end = static_cast<std::int64_t>(size);
        if (first < 0) {
            // The last so many bytes.
            if (last <= 0 || end == 0)
                return false;
            first = std::max<std::int64_t>(0, end - last);
            last = end - 1;
            return true;
        }
        if (first >= end)
            return false;
        if (last < 0 || last >= end)
            last = end - 1;
        return true;
    }

    std::string awaitPush(std::uint64_t poll) {
        heldPolls.begin(poll);
        std::string pushed;
        for (auto waited = 0ms; waited < kLongestPoll && !closing && heldPolls.goesOn(poll); waited += kPollGlance) {
            if (std::optional<std::string> body = server.answerPoll(poll)) {
                pushed = std::move(*body);
                break;
            }
            std::this_thread::sleep_for(kPollGlance);
        }
        heldPolls.end(poll);
        return pushed;
    }

    void open(int port) {
        gate.open(port);
        for (std::size_t each = 0; each < kAnsweringThreads; ++each)
            answering.emplace_back([this] { answerArrived(); });
    }

    void close() {
        closing = true;
        gate.close();
        arrivedChanged.notify_all();
        for (std::thread& each : answering)
            each.join();
        for (const Arrived& left : waiting)
            ::close(left.socket);
    }

    void hand(Arrived arrived) {
        const int socket = arrived.socket;
        bool taken = false;
        {
            const std::lock_guard lock(arrivedMutex);
            if (waiting.size() < kMostWaiting) {
                waiting.push_back(std::move(arrived));
                taken = true;
            }
        }
        if (!taken)
            refuse(socket, kUnavailable);
        arrivedChanged.notify_one();
    }

    void answerArrived() {
        for (;;) {
            Arrived arrived;
            {
                std::unique_lock lock(arrivedMutex);
                arrivedChanged.wait(lock, [this] { return closing || !waiting.empty(); });
                if (closing)
                    return;
                arrived = std::move(waiting.front());
                waiting.pop_front();
            }
            ArrivedStream stream(arrived, stalledAnswers);
            bool closed = false;
            process_request(stream, true, closed, nullptr);
            ::shutdown(arrived.socket, SHUT_RDWR);
            ::close(arrived.socket);
        }
    }

    LocalServer& server;
    Gate gate;
    std::atomic<bool> closing = false;
    std::mutex arrivedMutex;
    std::condition_variable arrivedChanged;
    std::deque<Arrived> waiting;
    Waits heldPolls{kMostHeldPolls, 0ms};
    Waits stalledAnswers{kMostStalledAnswers, kStallGrace};
    std::vector<std::thread> answering;
    std::thread thread;
    int listening = -1;

private:
    // The library calls this for each connection that it accepts.
    bool process_and_close_socket(socket_t socket) override {
        gate.admit(socket);
        return true;
    }
};

HttpFront::HttpFront(LocalServer& server, int port, std::chrono::milliseconds wholeRequest)
    : _listener(std::make_unique<Listener>(server, wholeRequest)) {
    Listener& listener = *_listener;
    // The body is read by hand: it is declared as a form, and the library would parse it as one.
    listener.Post(
        "/", [&listener](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* piece, std::size_t length) {
                body.append(piece, length);
                return true;
            });
            listener.send(listener.server.post(body), response);
        });
    listener.Get("/(.*)", [&listener](const httplib::Request& request, httplib::Response& response) {
        // The handler is given the request as read-only, but it is the library's own, made for this request: the
        // range that the answer is cut to is mended in place.
        listener.send(listener.server.get(request.matches.str(1)), response, &const_cast<httplib::Request&>(request));
    });
    // What went wrong stays on the server's terminal: an answer that carried it would tell any program on the machine.
    // The game's log is not for these threads, since the game's loggers run on its own.
    listener.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
            std::string what = "an unknown error";
            try {
                std::rethrow_exception(std::move(error));
            } catch (const std::exception& escaped) {
                what = escaped.what();
            } catch (...) { // NOLINT(bugprone-empty-catch): it is told as unknown
            }
            std::cerr << text::format("The local server failed to answer {}: {}\n", forTerminal(request.path),
                                      forTerminal(what, kLongestReasonShown));
            response.status = 500;
        });
    listener.set_tcp_nodelay(true);
    // The library's default would let a second server share the port; a restart may still take it over at once.
    listener.set_socket_options([&listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listener.listening = socket;
    });

    if (port == 0)
        _port = listener.bind_to_any_port(kLoopback);
    else if (listener.bind_to_port(kLoopback, port))
        _port = port;
    else
        throw std::runtime_error(text::format(
            "The local server cannot listen at {}:{}, which something else may be using; give it another --port",
            kLoopback, port));
    if (_port <= 0)
        throw std::runtime_error("The local server cannot open a port");
    // The library asks for a backlog of five, and connections past those wait for the client's retry, a second and
    // more. Asked for more than it allows, the system gives its maximum.
    ::listen(listener.listening, std::numeric_limits<int>::max());
    _url = text::format("http://{}:{}/", kLoopback, _port);
    server.setBaseUrl(_url);
    listener.open(_port);
    listener.thread = std::thread([&listener] { listener.listen_after_bind(); });
    while (!listener.is_running())
        std::this_thread::sleep_for(1ms);
}

HttpFront::~HttpFront() {
    _listener->closing = true;
    _listener->stop();
    _listener->thread.join();
    _listener->close();
}

} // namespace zanderly::sandbox
