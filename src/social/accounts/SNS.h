#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"

namespace zanderly::social {

class ISocialNetwork;

/// Links a social network's account to the player's identity, or moves the device to the identity that already owns
/// it once the player agrees. It shares the authorization's lock and answers with the e-mail requests.
class SNS final : public virtual Object {
public:
    /// Asks the server to log in with the network's account, once the lock is free.
    void registerNetwork(ISocialNetwork& network);
    /// Whether the player's identity already holds the network's account.
    static bool isRegistered(const ISocialNetwork& network);
    /// The id of the network's account as the server knows it.
    static std::string accountId(const ISocialNetwork& network);

private:
    void attemptNext();
    void onResponse(const std::string& status, const Value& data);
    static void sendLogin(const Value& id, const Value& token, bool force);

    text::Map<Weak<ISocialNetwork>> _waiting;
};

} // namespace zanderly::social
