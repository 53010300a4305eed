#include "social/accounts/Authorization.h"

#include "base/Crypto.h"
#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/Books.h"
#include "shell/G.h"
#include "social/Identity.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/accounts/SNS.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kRewardParameter = "registration_reward";

const link::Reply kRegistration{"registration"};
const link::Reply kLoginWith{"login_with"};

} // namespace

void Authorization::constructed() {
    _login = makeLogin();
    _registration = makeRegistration();
    _passwordReset = makePasswordReset();
    _sns = make<SNS>();
    for (const link::Reply* answer : {&kRegistration, &kLoginWith})
        G::dispatcher->responseMgr.registerListener(this, *answer, &Authorization::handleAuthorization);
}

void Authorization::init() {
    for (const Ref<AuthorizationProcess>& process : {_login, _registration}) {
        process->onComplete.addOnce(this, &Authorization::onProcessComplete);
        process->update();
    }
    _passwordReset->update();
    _locked = false;
}

void Authorization::clean() {
    for (const Ref<AuthorizationProcess>& process : {_login, _registration, _passwordReset})
        process->clean();
    onComplete.removeAll();
    onCancel.removeAll();
}

bool Authorization::isCompleted() const {
    return G::identity && G::identity->isRegistered();
}

void Authorization::setLocked(bool locked) {
    if (std::exchange(_locked, locked) != locked)
        onLockChanged.dispatch();
}

void Authorization::finalize() {
    G::dropMgr->dropAtScreenCenter(G::cnt->getParameter(kRewardParameter));
    shell::closeCurrentBook();
}

void Authorization::handleAuthorization(const Value& data) {
    onResponseResult.dispatch(data["status"].textOr(), data);
}

void Authorization::onProcessComplete() {
    dropLink(REGISTER_LINK);
    for (const Ref<AuthorizationProcess>& process : {_login, _registration, _passwordReset})
        process->clean();
    onComplete.dispatch();
}

std::string Authorization::secretOf(std::string_view password) {
    return crypto::md5Hex(asBytes(password));
}

} // namespace zanderly::social
