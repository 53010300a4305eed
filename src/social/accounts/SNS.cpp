#include "social/accounts/SNS.h"

#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/accounts/Authorization.h"
#include "social/wrappers/Wrappers.h"

namespace zanderly::social {
namespace {

using A = Authorization;

constexpr std::string_view kHero = "jeff";

} // namespace

std::string SNS::accountId(const ISocialNetwork& network) {
    const std::string alias = network.getAlias();
    return alias + "-" + alias + "-" + network.getId();
}

bool SNS::isRegistered(const ISocialNetwork& network) {
    if (!G::identity)
        return false;
    const std::string id = accountId(network);
    for (const Value linked : G::identity->getSns().items())
        if (linked == id)
            return true;
    return false;
}

void SNS::registerNetwork(ISocialNetwork& network) {
    if (!network.isProfileReady() || isRegistered(network)) {
        attemptNext();
        return;
    }
    A& authorization = *G::authorization;
    if (authorization.isLocked()) {
        authorization.onLockChanged.add(this, &SNS::attemptNext);
        _waiting[network.getType()] = Weak<ISocialNetwork>(network);
        return;
    }
    authorization.onResponseResult.add(this, &SNS::onResponse);
    authorization.lock();
    // The access token goes to the server only, and is never written down.
    sendLogin(accountId(network), network.getToken(), false);
}

void SNS::attemptNext() {
    if (G::authorization->isLocked() || _waiting.empty())
        return;
    const auto next = _waiting.begin();
    const Ref<ISocialNetwork> network = next->second.lock();
    _waiting.erase(next);
    if (network)
        registerNetwork(*network);
}

void SNS::sendLogin(const Value& id, const Value& token, bool force) {
    G::c2s->login_with(Value::record({{"id", id}, {"token", token}, {"force", force}}));
}

void SNS::onResponse(const std::string& status, const Value& data) {
    if (status == A::LOGIN_SUCCESSFULL) {
        if (!data["id"].isNullish() && G::identity &&
            G::identity->getAliases().size() == data["identity"]["aliases"].size())
            G::screens->showNotice(kHero, G::cnt->getLockit(TextIds::CONNECTED),
                                   G::cnt->getLockit(TextIds::VILLAGE_LINKED));
        G::identityMgr->setUser(data["identity"]);
        G::authorization->unlock();
    } else if (status == A::LOGIN_COLLISION) {
        G::screens->askTip(
            kHero, G::cnt->getLockit(TextIds::ACCOUNT_IN_USE), G::cnt->getLockit(TextIds::ACCOUNT_BELONGS_ELSEWHERE),
            [id = data["id"], token = data["token"]] { sendLogin(id, token, true); },
            [] { G::authorization->unlock(); });
    } else if (status == A::HTTP_ERROR || status == A::HTTP_FAILURE || status == A::INVALID_LOGIN ||
               status == A::UNKNOWN_SOCIAL) {
        G::screens->showNotice(kHero, G::cnt->getLockit(TextIds::COULD_NOT_CONNECT),
                               G::cnt->getLockit(TextIds::TRY_AGAIN_LATER), [] { G::authorization->unlock(); });
    }
}

} // namespace zanderly::social
