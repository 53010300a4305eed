#pragma once

#include "base/Value.h"
#include "sandbox/server/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace zanderly {

/// The local server on a clock of the test's, spoken to as a client would, one player at a time.
class PlayerServer {
public:
    /// `storeKey` is the public key of the store whose receipts the server takes, in its DER form.
    explicit PlayerServer(const std::filesystem::path& saves, std::string village = "starter", Bytes storeKey = {});

    /// What every device of these players calls itself.
    static constexpr std::string_view kDeviceName = "Test phone";

    /// Logs a device in and keeps its session; false if the server refused it.
    bool logIn(const std::string& device, const std::string& secret = "device-secret");
    /// The replies to one message of the logged-in player, by action; the last of an action wins.
    Value send(std::string_view type, std::string_view action, const Value& data = Value::record());
    /// The status word of the reply with that action.
    std::string status(std::string_view type, std::string_view action, const Value& data, std::string_view reply);
    Value identity() { return send("vnode_identity", "get")["set_identity"]; }

    /// The mails written so far, oldest first.
    std::vector<std::string> mails() const;
    /// The code of the latest mail.
    std::string lastToken() const;

    sandbox::LocalServer& server() { return *_server; }
    const sandbox::LocalServer& server() const { return *_server; }
    const std::string& sessionId() const { return _sessionId; }
    double now = 1'800'000'000;

private:
    std::unique_ptr<sandbox::LocalServer> _server;
    std::string _sessionId;
};

/// The MD5 of a password, as the client sends it.
std::string secretOf(std::string_view password);

} // namespace zanderly
