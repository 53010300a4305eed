/*
 * Plays the network side of HTTP transfers: `start` files a request as an exchange, answers are
 * queued as events, and `poll` hands them over. An address that is served is answered within
 * `start`; otherwise `onRequest` may answer, and failing that the exchange stays open for the
 * test.
 */
#include "support/ScriptedHttp.h"

#include "base/Text.h"

#include <algorithm>

namespace zanderly {

using namespace platform;

ScriptedHttp::Exchange::Exchange(ScriptedHttp& http, TransferId id, HttpRequest asked)
    : request(std::move(asked)), _http(http), _id(id) {}

void ScriptedHttp::Exchange::respond(ByteView body, int status) {
    // A body of "pong" queues a head with Content-Length 4, one piece and the end; an empty body
    // queues only the head and the end.
    sendHead(status, {{"Content-Length", std::to_string(body.size())}});
    if (!body.empty())
        sendBody(body);
    finish();
}

void ScriptedHttp::Exchange::fail(std::string error) {
    _ended = true;
    _http._events.push_back({_id, TransferEnd{std::move(error)}});
}

void ScriptedHttp::Exchange::sendHead(int status, std::vector<HttpHeader> headers) {
    _http._events.push_back({_id, HttpResponse{status, request.url, std::move(headers)}});
}

void ScriptedHttp::Exchange::sendBody(ByteView piece) {
    _http._events.push_back({_id, Bytes(piece.begin(), piece.end())});
}

void ScriptedHttp::Exchange::finish() {
    _ended = true;
    _http._events.push_back({_id, TransferEnd{}});
}

void ScriptedHttp::serve(const std::string& url, ByteView body, int status) {
    // The bytes are copied, as the view may not outlive this call; serving an address again
    // replaces its answer.
    _served.insert_or_assign(url, Served{Bytes(body.begin(), body.end()), status});
}

ScriptedHttp::Exchange& ScriptedHttp::last() {
    return lastTo("");
}

ScriptedHttp::Exchange& ScriptedHttp::lastTo(std::string_view partOfUrl) {
    for (auto exchange = exchanges.rbegin(); exchange != exchanges.rend(); ++exchange)
        if (text::contains(exchange->request.url, partOfUrl))
            return *exchange;
    throw std::logic_error(text::format("Nothing was requested from an address with \"{}\"", partOfUrl));
}

std::size_t ScriptedHttp::openCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(exchanges, &Exchange::isOpen));
}

ScriptedHttp::Exchange* ScriptedHttp::find(TransferId id) {
    // Searched from the newest, so the later request wins if an id occurs twice.
    const auto found = std::ranges::find(exchanges.rbegin(), exchanges.rend(), id, &Exchange::_id);
    return found == exchanges.rend() ? nullptr : &*found;
}

void ScriptedHttp::forgetEnded(std::size_t newestKept) {
    // Stops at the first open request, even if ended ones follow it. With five exchanges, the
    // second open and two to keep, only the first goes.
    while (exchanges.size() > newestKept && !exchanges.front().isOpen())
        exchanges.pop_front();
}

void ScriptedHttp::start(TransferId id, const HttpRequest& request) {
    Exchange& exchange = exchanges.emplace_back(*this, id, request);
    if (const auto served = _served.find(request.url); served != _served.end())
        exchange.respond(served->second.body, served->second.status);
    else if (onRequest)
        onRequest(exchange);
}

void ScriptedHttp::cancel(TransferId id) {
    const auto exchange = std::ranges::find(exchanges.rbegin(), exchanges.rend(), id, &Exchange::_id);
    // A transfer that has already ended does not become abandoned. Events queued before the
    // cancelling stay in the queue.
    if (exchange != exchanges.rend() && !exchange->_ended)
        exchange->_abandoned = true;
}

std::vector<TransferEvent> ScriptedHttp::poll() {
    // Leaves the queue empty, so each event is delivered once.
    return std::exchange(_events, {});
}

} // namespace zanderly
