#include "PlayerServer.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "support/TestGame.h"

#include <regex>

namespace zanderly {

PlayerServer::PlayerServer(const std::filesystem::path& saves, std::string village, Bytes storeKey)
    : _server(std::make_unique<sandbox::LocalServer>(sandbox::ServerOptions{TestGame::withSamples().packageRoot, saves,
                                                                            std::move(village), [this] { return now; },
                                                                            std::move(storeKey)})) {}

bool PlayerServer::logIn(const std::string& device, const std::string& secret) {
    const Value message = Value::record({{"action", "login"},
                                         {"id", device},
                                         {"data", Value::record({{"secret", secret}, {"device_name", kDeviceName}})}});
    const std::string body = _server->post(json::encode(message)).body;
    const Value first = json::decode(text::split(body, "\r\n")[0]);
    if (first["action"] != "session_inited")
        return false;
    _sessionId = first["data"]["session_id"].textOr();
    return true;
}

Value PlayerServer::send(std::string_view type, std::string_view action, const Value& data) {
    const Value message = Value::record({{"type", type}, {"action", action}, {"sid", _sessionId}, {"data", data}});
    const sandbox::LocalServer::Reply reply = _server->post(json::encode(message));
    if (reply.status != 200)
        throw std::runtime_error(text::format("The server answered {} with {}", action, reply.status));
    Value replies = Value::record();
    for (const std::string& line : text::split(reply.body, "\r\n"))
        if (!line.empty()) {
            const Value each = json::decode(line);
            replies.set(each["action"].textOr(), each["data"]);
        }
    return replies;
}

std::string PlayerServer::status(std::string_view type, std::string_view action, const Value& data,
                                 std::string_view reply) {
    return send(type, action, data)[reply]["status"].textOr("(no answer)");
}

std::vector<std::string> PlayerServer::mails() const {
    return _server->mails();
}

std::string PlayerServer::lastToken() const {
    const std::vector<std::string> all = mails();
    std::smatch found;
    if (all.empty() || !std::regex_search(all.back(), found, std::regex("token=([a-z0-9]+)")))
        throw std::runtime_error("No mail holds a code");
    return found[1];
}

std::string secretOf(std::string_view password) {
    return crypto::md5Hex(asBytes(password));
}

} // namespace zanderly
