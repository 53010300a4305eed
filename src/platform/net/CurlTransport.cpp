/*
 * Carries HTTP requests on one libcurl multi handle, without threads of its own. Each request
 * becomes a Transfer in a map, and bytes move only while poll or keepMoving runs libcurl, which
 * calls back into the Transfer to append head and body to a shared event list. Finished and silent
 * transfers are then taken out and their end is appended, so a transfer's events stand in order.
 * poll hands the whole list over and leaves an empty one.
 */
#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

namespace zanderly::platform {
namespace {

using Steady = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;

/// Whether the text can stand in a request's head without adding lines to it.
bool isOneLine(std::string_view text) {
    // The length is given because the last of the three characters is a null, at which a plain
    // literal would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The body is left out, since it goes with an explicit size and may hold any bytes.
bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.url) && isOneLine(request.contentType) && isOneLine(request.userAgent) &&
           std::ranges::all_of(request.headers,
                               [](const HttpHeader& line) { return isOneLine(line.name) && isOneLine(line.value); });
}

/// Whether trying the address again cannot help, unlike a server that does not answer now.
bool isAddressFault(CURLcode result) {
    return result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_URL_MALFORMAT ||
           result == CURLE_UNSUPPORTED_PROTOCOL;
}

/// The player's exceptions from the proxy, and this machine, which no proxy could reach.
std::string hostsWithoutProxy() {
    std::string hosts = "127.0.0.1,localhost";
    // The first variable that is set wins, the lowercase one before the other. A lone star, which
    // turns the proxy off for every host, is returned by itself because libcurl does not honour it
    // inside a list.
    for (const char* variable : {"no_proxy", "NO_PROXY"})
        if (const char* more = std::getenv(variable))
            return std::string_view(more) == "*" ? more : hosts + "," + more;
    return hosts;
}

} // namespace

/// One request in libcurl's hands. It adds its head and body to the list of events as they arrive.
class CurlTransport::Transfer {
public:
    Transfer(CURLM* multi, TransferId id, const HttpRequest& request, std::vector<TransferEvent>& events)
        : _multi(multi), _id(id), _idleTimeout(request.idleTimeout), _events(events) {
        setRoute(request.url);
        setContent(request);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        // Comes last, when the handle is fully set up. libcurl now holds this object's address, so
        // a Transfer must stay where it was built, which is why it cannot be copied and lives in a
        // map.
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because libcurl keeps a pointer to it rather than a copy.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    static Transfer& of(CURL* easy) {
        char* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *reinterpret_cast<Transfer*>(transfer);
    }

    TransferId id() const { return _id; }

    /// Idleness is measured in real time, like the network itself, whatever clock the runtime is on.
    bool hasIdledOut() {
        curl_off_t sent = 0;
        curl_off_t received = 0;
        long headSize = 0;
        curl_easy_getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(_easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(_easy, CURLINFO_HEADER_SIZE, &headSize);
        const curl_off_t moved = sent + received + headSize;
        const Steady::time_point now = Steady::now();
        // Movement is noted before the time is judged, so a transfer that moved bytes during a
        // long gap between polls starts a fresh period instead of ending. With a timeout of
        // 30,000, it ends at the first check that finds 30,000 milliseconds or more without a
        // change.
        if (std::exchange(_bytesMoved, moved) != moved)
            _lastMovement = now;
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - _lastMovement).count() >= _idleTimeout;
    }

    /// Only the first body byte or the end shows that a head is the final one, and no redirect.
    void reportHeadOnce() {
        // The flag is set as it is read, so the calls for later body pieces and for the end do
        // nothing.
        if (std::exchange(_headReported, true))
            return;
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(_easy, CURLINFO_EFFECTIVE_URL, &url);
        HttpResponse response{.status = static_cast<int>(status), .url = url ? url : ""};
        // The -1 picks the last request of a redirect chain, so headers of the redirects
        // themselves are not mixed in.
        for (curl_header* line = nullptr; (line = curl_easy_nextheader(_easy, CURLH_HEADER, -1, line));)
            response.headers.push_back({line->name, line->value});
        _events.push_back({_id, std::move(response)});
    }

private:
    void setRoute(const std::string& url) {
        // libcurl copies the strings it is given here, so the temporary ones may go right after
        // their call.
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        // Keeps libcurl from using signals for its timeouts, which is needed in a program with
        // several threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    }

    void setContent(const HttpRequest& request) {
        if (request.method == HttpMethod::Post) {
            // The size must be set before the body is copied: otherwise libcurl would measure the
            // body up to its first null byte.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
            addHeader("Expect:"); // Sends a long body without first asking, which would cost a round trip.
        }
        if (!request.userAgent.empty())
            curl_easy_setopt(_easy, CURLOPT_USERAGENT, request.userAgent.c_str());
        if (!request.contentType.empty())
            addHeader("Content-Type: " + request.contentType);
        for (const HttpHeader& line : request.headers)
            addHeader(line.name + ": " + line.value);
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    void addHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->reportBody(asBytes({bytes, count}));
        // Any other number would make libcurl abort the transfer with a write error.
        return count;
    }

    void reportBody(ByteView piece) {
        reportHeadOnce();
        // Joins a piece to the last event if that is body of the same transfer. Pieces of 100 and
        // 50 bytes in a row become one event of 150, while a piece of another transfer between
        // them leaves three events, in order of arrival.
        if (_events.empty() || _events.back().id != _id || !std::holds_alternative<Bytes>(_events.back().news))
            _events.push_back({_id, Bytes()});
        Bytes& gathered = std::get<Bytes>(_events.back().news);
        gathered.insert(gathered.end(), piece.begin(), piece.end());
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    TransferId _id;
    Millis _idleTimeout;
    std::vector<TransferEvent>& _events;
    Steady::time_point _lastMovement = Steady::now();
    curl_off_t _bytesMoved = 0;
    bool _headReported = false;
};

struct CurlTransport::State {
    CURLM* multi = nullptr;
    std::map<TransferId, Transfer> transfers;
    std::vector<TransferEvent> events;
};

CurlTransport::CurlTransport() : _state(std::make_unique<State>()) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        _state->multi = curl_multi_init();
    if (!_state->multi)
        throw std::runtime_error("The network library cannot be started");
}

CurlTransport::~CurlTransport() {
    // Each Transfer detaches itself from the multi handle as it is destroyed, so they must all go
    // while that handle still exists.
    _state->transfers.clear();
    curl_multi_cleanup(_state->multi);
    curl_global_cleanup();
}

// A request that is not well formed never reaches libcurl; its end waits in the list for the next
// poll. An id already in use keeps its running transfer, and the new request is dropped.
void CurlTransport::start(TransferId id, const HttpRequest& request) {
    if (isWellFormed(request))
        _state->transfers.try_emplace(id, _state->multi, id, request, _state->events);
    else
        end(id, "The request's address or headers hold a line break", !isOneLine(request.url));
}

// Drops the connection without adding an end event; an unknown id is ignored.
void CurlTransport::cancel(TransferId id) {
    _state->transfers.erase(id);
}

std::vector<TransferEvent> CurlTransport::poll() {
    if (!_state->transfers.empty()) {
        int running = 0;
        curl_multi_perform(_state->multi, &running);
        // Finished transfers go first, so that one whose answer is complete is not reported as
        // silent.
        endFinished();
        endIdle();
    }
    return std::exchange(_state->events, {});
}

void CurlTransport::keepMoving() {
    if (_state->transfers.empty())
        return;
    int running = 0;
    curl_multi_perform(_state->multi, &running);
    // Silence is not judged here; that waits for the next poll.
    endFinished();
}

void CurlTransport::wait(Millis longest) {
    // A negative wait becomes 0, and one too long for libcurl's int is cut to the largest int.
    const auto timeout = static_cast<int>(std::clamp<Millis>(longest, 0, std::numeric_limits<int>::max()));
    curl_multi_poll(_state->multi, nullptr, 0, timeout, nullptr);
}

void CurlTransport::wake() {
    curl_multi_wakeup(_state->multi);
}

void CurlTransport::endFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_state->multi, &left)) {
        Transfer& transfer = Transfer::of(message->easy_handle);
        const CURLcode result = message->data.result;
        // A response without a body has not reported its head yet, so that happens here, before
        // its end.
        if (result == CURLE_OK)
            transfer.reportHeadOnce();
        // The result was copied out beforehand because erasing the transfer removes its handle,
        // after which the message may no longer be read.
        end(transfer.id(), result == CURLE_OK ? "" : curl_easy_strerror(result), isAddressFault(result));
    }
}

void CurlTransport::endIdle() {
    std::vector<TransferId> idle;
    for (auto& [id, transfer] : _state->transfers)
        if (transfer.hasIdledOut())
            idle.push_back(id);
    // Ended in a second pass, since end erases from the map that the first loop walks.
    for (const TransferId id : idle)
        end(id, "The server has been silent for too long");
}

void CurlTransport::end(TransferId id, std::string error, bool addressFault) {
    _state->transfers.erase(id);
    _state->events.push_back({id, TransferEnd{.error = std::move(error), .addressFault = addressFault}});
}

} // namespace zanderly::platform
