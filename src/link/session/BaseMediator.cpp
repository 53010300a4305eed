#include "link/session/BaseMediator.h"

#include "base/Json.h"
#include "base/Text.h"
#include "link/session/ServerKey.h"
#include "platform/OperatingSystem.h"
#include "platform/net/UrlLoader.h"

#include <algorithm>

namespace zanderly::link {

namespace {

constexpr platform::Millis kLongPollTimeout = 300'000;
constexpr int kStatusOk = 200;
constexpr int kStatusUnauthorized = 401;
/// Longer than this, what a server names as its key's file is shown as if it had named none.
constexpr std::size_t kLongestKeyFile = 1024;

/// The path that a server names, if it is one that the terminal and the screen can show as it stands.
std::string shownPath(std::string_view path) {
    const bool plain = path.size() <= kLongestKeyFile && std::ranges::none_of(path, [](char c) {
                           const auto code = static_cast<unsigned char>(c);
                           return code < 0x20 || code == 0x7f;
                       });
    return plain ? text::repairUtf8(path) : std::string();
}

void traceUnusualStatus(const platform::HttpResponse& response) {
    if (response.status == kStatusOk)
        return;
    const Value headers = Value::list();
    for (const platform::HttpHeader& header : response.headers)
        headers.push(Value::record({{"name", header.name}, {"value", header.value}}));
    platform::trace(text::format("Http status resulted in {} headers {} url {}", response.status, json::encode(headers),
                                 response.url));
}

} // namespace

void BaseMediator::initService(std::string_view address) {
    if (_loader)
        _loader->close();
    _host = address;
    _reached = false;
    _loader = make<platform::UrlLoader>();
    _loader->responded.add(this, &BaseMediator::noteResponse);
    _loader->completed.add(this, &BaseMediator::handleCompletion);
    _loader->failed.add(this, &BaseMediator::handleFailure);
}

void BaseMediator::addMessage(std::string body) {
    if (_queue.empty() && !_sendingInProgress && _sendingEnabled)
        sendMessage(std::move(body));
    else
        _queue.push_back(std::move(body));
}

void BaseMediator::sendMessage(std::string body) {
    if (!_sendingEnabled)
        return;
    _loader->load(createRequest(std::move(body)));
    _sendingInProgress = true;
}

void BaseMediator::createHangingRequest(LongPullFlag flag) {
    if (flag == LongPullFlag::IS_FIRST)
        _longPollArmed = true;
    if (_sendingInProgress || !_longPollArmed)
        return;
    platform::HttpRequest request = createRequest(longPollBody());
    request.idleTimeout = kLongPollTimeout;
    if (_sendingEnabled)
        _loader->load(request);
}

void BaseMediator::disableSending() {
    _sendingEnabled = false;
    _sendingInProgress = false;
    if (_loader)
        _loader->close();
}

platform::HttpRequest BaseMediator::createRequest(std::string body) const {
    // The body is plain JSON, whatever the content type says.
    return {.url = _host,
            .method = platform::HttpMethod::Post,
            .body = std::move(body),
            .contentType = "application/x-www-form-urlencoded",
            .userAgent = " ",
            .headers = {{"ACCEPT", "*/*"}}};
}

void BaseMediator::noteResponse(const platform::HttpResponse& response) {
    traceUnusualStatus(response);
    _keyRefused = response.status == kStatusUnauthorized;
    _serversKeyFile = _keyRefused ? shownPath(response.header("Zanderly-Key-File")) : std::string();
}

void BaseMediator::handleCompletion() {
    _reached = true;
    _addressWrong = false;
    _keyRefused = false;
    _told.clear();
    // The loader would otherwise hold the reply, the whole village at the start, until the next one arrives.
    onComplete(std::string(asText(_loader->takeData())));
    if (_loader->isLoading())
        return; // A handler has started the next request.

    _sendingInProgress = false;
    if (_queue.empty()) {
        createHangingRequest();
    } else if (_sendingEnabled) {
        sendMessage(std::move(_queue.front()));
        _queue.pop_front();
    }
}

void BaseMediator::handleFailure(const std::string& error) {
    _addressWrong = !_reached && _loader->failedOnAddress();
    disableSending();
    platform::trace("IOError: " + error);
    // The player's box only says that the village is out of reach; whoever started the game learns why.
    std::string told = text::format("Cannot reach the game server at {}: {}", _host, error);
    if (_keyRefused)
        told = text::format(
            "The game server at {} refused the game's key: {}. {}", _host,
            ServerKey::found() ? text::format("the game took it from {}", ServerKey::file().string())
                               : text::format("the game found none in {}", ServerKey::file().string()),
            _serversKeyFile.empty()
                ? "Start the game with --key and the file server/key in the storage folder that the server keeps"
                : text::format("The server keeps its key in {0}: start the game with --key {0}", _serversKeyFile));
    if (told != _told) {
        platform::notice(told);
        _told = std::move(told);
    }
    onIOError();
}

} // namespace zanderly::link
