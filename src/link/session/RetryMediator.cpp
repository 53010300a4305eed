/*
 * Keeps the queue of waiting messages fit for the session they will go out in, and turns a
 * completed reply into dispatched actions. The waiting messages are encoded JSON texts, so the
 * methods that sift or restamp them decode each body first. When a reply is complete, success is
 * announced before its lines are routed one by one to the dispatcher, each behind its own error
 * guard.
 */
#include "link/session/RetryMediator.h"

#include "base/Json.h"
#include "link/session/Dispatcher.h"
#include "platform/Loop.h"
#include "shell/Config.h"
#include "shell/EventBus.h"
#include "shell/G.h"

namespace zanderly::link {

namespace {

constexpr std::string_view DELIMITER = "\r\n";

/// A step that fails must hold up neither the next line nor the queue.
template <class Step>
void reportingErrors(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        platform::loop().reportError(error.what());
    }
}

void route(std::string_view line) {
    const Value reply = json::decode(line);
    G::dispatcher->dispatchEvent(reply["action"].toText(), reply["data"]);
}

} // namespace

void RetryMediator::reconnect(std::string login) {
    enableSending();
    sendMessage(std::move(login));
}

void RetryMediator::resetAndReconnect(std::string login) {
    queue().clear();
    reconnect(std::move(login));
}

void RetryMediator::discardQueued(std::string_view type, std::string_view action) {
    std::erase_if(queue(), [&](const std::string& body) {
        const Value message = json::decode(body);
        return message["type"] == type && message["action"] == action;
    });
}

void RetryMediator::setSessionId(std::string_view id) {
    for (std::string& body : queue()) {
        // The body is text, so the id can only be replaced by decoding, changing and encoding it
        // again; the order of the queue stays as it was.
        const Value message = json::decode(body);
        message.set("sid", id);
        body = json::encode(message);
    }
    _sessionId = id;
}

std::string RetryMediator::longPollBody() const {
    return json::encode(Value::record({
        {"id", G::cfg->identityId()},
        {"type", nullptr},
        {"action", "long_poll"},
        {"data", Value::record()},
        {"meta", Value::record({{"events", G::eventBus->flushBackendQueue()}})},
        {"sid", _sessionId},
    }));
}

void RetryMediator::onComplete(const std::string& reply) {
    reportingErrors([this] { onSuccess.dispatch(); });
    for (const std::string& line : text::split(reply, DELIMITER)) {
        // An empty piece, as between two delimiters in a row, holds no reply and is skipped rather
        // than decoded.
        if (!line.empty())
            reportingErrors([&] { route(line); });
    }
}

} // namespace zanderly::link
