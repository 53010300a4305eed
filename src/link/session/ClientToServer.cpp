/*
 * Runs the game's session on top of a mediator that queues and posts the messages. Each message
 * made by `create_msg` is wrapped in one envelope, while logins are built apart from it. The
 * mediator's success and failure signals drive recovery: one failure handler serves the time
 * before loading, one the loading and one the play, and the `setErrorHandling` methods swap them
 * as the game advances. Each of these handlers calls `noteFailure` first, so that the next success
 * ends the reconnecting state. Recovery then either logs in again or reloads the game.
 */
#include "link/session/ClientToServer.h"

#include "base/Json.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "link/Spinner.h"
#include "link/session/AppActivationMonitor.h"
#include "link/session/GivenVillages.h"
#include "link/session/ReloadView.h"
#include "link/session/RetryMediator.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "shell/Application.h"
#include "shell/BuildConfig.h"
#include "shell/Common.h"
#include "shell/Config.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/logging/Logger.h"

namespace zanderly::link {

namespace {

// Both the least spacing between attempts that go through `paced` and the fixed delay before a
// login is repeated during loading where no dialog is shown.
constexpr platform::Millis kReconnectPause = 500;

} // namespace

ClientToServer::ClientToServer()
    : _mediator(make<RetryMediator>()), _reloadView(make<ReloadView>()), _givenVillages(make<GivenVillages>()) {}

void ClientToServer::initCommunication() {
    // Each answer may follow play that changed the village.
    _mediator->onSuccess.add(this, [this] { _givenVillages->notePlay(); });
    // The address must be set before the login is added, since an idle mediator sends a message at
    // once.
    _mediator->initService(BuildConfig::serverAddress());
    _mediator->addMessage(getSessionInitMessage());
}

// The login does not pass through `create_msg`: it carries the player's id instead of the
// identity's and has no `meta`, so the waiting events stay queued for a later message. It is built
// afresh for each attempt, with the session id of that moment.
std::string ClientToServer::getSessionInitMessage() const {
    const Value data = Value::record({
        {"device_name", G::cfg->getDeviceName()},
        {"locale", extensions::Device::localization()},
        {"client_version", shell::Common::getAppVersion()},
        {"client_variant", "android"},
        {"secret", G::cfg->clientSecret()},
    });
    return json::encode(Value::record({
        {"action", "login"},
        {"data", data},
        {"id", G::cfg->getPlayerId()},
        {"type", "device"},
        {"sid", session_id()},
    }));
}

void ClientToServer::requestStateOnSession() {
    // The handler of `session_inited` stores the new session id before it fires this signal, so
    // both requests carry the new id.
    sessionReceived.addOnce(this, &ClientToServer::requestState);
}

void ClientToServer::requestState() {
    // Once this load's content is in, the game is built from the state it has; a second one would build it twice.
    if (G::contentInit)
        return;
    // The new state will bring its own request for content, so a content load still under way is
    // given up.
    G::cnt->cancelLoading();
    shell::Logger::warn("Get state: {}", G::cfg->getPlayerId());
    get_state();
    shell::Logger::warn("Get identity");
    get_identity();
}

void ClientToServer::create_msg(const Value& type, std::string_view action, const Value& data) {
    const Value meta = Value::record({{"events", G::eventBus->flushBackendQueue()}});
    // The parts write into `meta` and `data` through their const references, because copies of a
    // `Value` share one record. They must therefore run before the envelope is encoded.
    for (const EnvelopePart& part : _envelopeParts)
        part(meta, data);
    _mediator->addMessage(json::encode(Value::record({
        {"id", G::cfg->identityId()},
        {"sid", session_id()},
        {"type", type},
        {"action", action},
        {"data", data},
        {"meta", meta},
    })));
}

void ClientToServer::addEnvelopePart(EnvelopePart part) {
    _envelopeParts.push_back(std::move(part));
}

const std::string& ClientToServer::session_id() const {
    return _mediator->getSessionId();
}

void ClientToServer::setSessionId(std::string_view id) {
    _mediator->setSessionId(id);
}

void ClientToServer::createHangingRequest() {
    _mediator->createHangingRequest(LongPullFlag::IS_FIRST);
}

void ClientToServer::disableSending() {
    _mediator->disableSending();
}

void ClientToServer::resetAndReconnect(std::function<void()> callback) {
    G::cnt->cancelLoading();
    showWaitingScreen();
    // A reload that is reloaded before its first success still calls back once.
    _mediator->onSuccess.remove(_reconnectCallback);
    _mediator->onSuccess.remove(this, &ClientToServer::hideWaitingScreen);
    _reconnectCallback = _mediator->onSuccess.addOnce(this, std::move(callback));
    _mediator->onSuccess.addOnce(this, &ClientToServer::hideWaitingScreen);
    // Comes last, so that both listeners are in place before the new login can succeed.
    _mediator->resetAndReconnect(getSessionInitMessage());
}

void ClientToServer::reloadOnNextFrame() {
    // The request can come from a reply that is still being handled, as `select_state` does;
    // waiting a frame lets that handling end before the game is replaced.
    gameWillReload.dispatch();
    G::enterFrame.addOnce(this, &ClientToServer::reloadGame);
}

void ClientToServer::reloadGame() {
    G::main->reload();
}

// Must run before `addActivationListeners`, which uses the monitor without a check.
// `onFailDuringLoader` does allow for there being none.
void ClientToServer::setActivationMonitor(AppActivationMonitor& monitor) {
    _monitor = monitor;
    _mediator->onSuccess.add(&monitor, &AppActivationMonitor::recalculateAutoReloadFlag);
}

void ClientToServer::addActivationListeners() {
    _monitor->addActivationListeners();
}

void ClientToServer::setErrorHandlingBeforeLoader() {
    // Added for good, not once: each failure before loading brings the dialog again, until loading
    // starts and removes this handler.
    _mediator->onFail.add(this, &ClientToServer::onFailBeforeLoader);
}

// The handler armed here serves a single failure, so each retry during loading has to come through
// here again. When the loading bar completes, the handler for play takes over.
void ClientToServer::setErrorHandlingDuringLoader() {
    _mediator->onFail.remove(this, &ClientToServer::onFailBeforeLoader);
    _mediator->onFail.addOnce(this, &ClientToServer::onFailDuringLoader);
    G::main->loadingBarCompleted.addOnce(this, &ClientToServer::setErrorHandlingDuringGameplay);
}

void ClientToServer::setErrorHandlingDuringGameplay() {
    _mediator->onFail.remove(this, &ClientToServer::onFailDuringLoader);
    _mediator->onFail.addOnce(this, &ClientToServer::onFailDuringGameplay);
}

void ClientToServer::onFailBeforeLoader() {
    noteFailure();
    _reloadView->showReconnectDialog(
        false, [this] { paced(&ClientToServer::logInAgain); }, wrongAddress(), serversKeyFile());
}

void ClientToServer::onFailDuringLoader() {
    noteFailure();
    // While the link is down, a completed bar must not switch to the handling for play. Both ways
    // of recovery arm this listener again through `setErrorHandlingDuringLoader`.
    G::main->loadingBarCompleted.remove(this, &ClientToServer::setErrorHandlingDuringGameplay);
    // There are three ways on: an unsupported device retries by itself after the pause; a return
    // to the foreground with a working network earns one silent reload; in all other cases the
    // player is asked.
    if (!extensions::Device::isSupported())
        platform::loop().after(this, kReconnectPause, &ClientToServer::reconnectDuringLoader);
    else if (_monitor && _monitor->shouldAutoReload() && platform::isNetworkConnected() && !_reloadedSilently)
        reloadSilently();
    else
        _reloadView->showReconnectDialog(
            true, [this] { reconnectDuringLoader(); }, wrongAddress(), serversKeyFile());
    showWaitingScreen();
}

void ClientToServer::onFailDuringGameplay() {
    noteFailure();
    if (newVersionAvailable) {
        disableSending();
        gameWillReload.dispatch();
        return;
    }
    paced(&ClientToServer::reloadAfterFailure);
}

// Shared first step of the failure handlers. Once the content is in, only the reconnecting state
// is noted; before that, the loading requests are started over as well.
void ClientToServer::noteFailure() {
    _isReconnecting = true;
    _mediator->onSuccess.addOnce(this, &ClientToServer::onReconnected);
    if (G::contentInit)
        return;
    // The failed request may have been a link in the chain of state, identity and content: start that chain over.
    _mediator->discardQueued("vnode_identity", "get");
    // Both requests will be made anew after the next login, so copies left in the queue would be
    // sent in addition to them.
    _mediator->discardQueued("player", "get_content");
    requestStateOnSession();
}

void ClientToServer::reloadSilently() {
    // Once: a server that is still down after it would be retried behind the spinner without end, and unsaid.
    _reloadedSilently = true;
    paced(&ClientToServer::reloadAfterFailure);
}

// The view points into the mediator's own string, so it must not be kept beyond a change of
// address.
std::string_view ClientToServer::wrongAddress() const {
    return _mediator->isAddressWrong() ? std::string_view(_mediator->host()) : std::string_view();
}

std::string ClientToServer::serversKeyFile() const {
    if (!_mediator->isKeyRefused())
        return {};
    // An empty result means that no key was refused. A refusal without a path therefore gets a
    // general description, to stay distinct from that.
    return _mediator->serversKeyFile().empty() ? std::string("<the server's storage folder>/server/key")
                                               : _mediator->serversKeyFile();
}

void ClientToServer::onReconnected() {
    // Cleared before `reconnected` fires, so its listeners already see `isReconnecting()` as
    // false.
    _isReconnecting = false;
    _reloadView->reconnected();
    _reloadedSilently = false;
    reconnected.dispatch();
}

void ClientToServer::paced(void (ClientToServer::*reconnect)()) {
    const platform::Millis now = platform::clock().now();
    const platform::Millis wait = std::max<platform::Millis>(0, _nextAttemptAt - now);
    // Each call books the slot after its own. With nothing booked, a call at 1000 runs at once and
    // books 1500; a call at 1200 then waits 300 and books 2000; one at 1300 waits 700 and books
    // 2500.
    _nextAttemptAt = now + wait + kReconnectPause;
    if (wait > 0)
        platform::loop().after(this, wait, reconnect);
    else
        (this->*reconnect)();
}

void ClientToServer::logInAgain() {
    _mediator->reconnect(getSessionInitMessage());
}

void ClientToServer::reconnectDuringLoader() {
    // The failure that led here used up the one-shot handler, so it is armed again before the
    // login, which may fail too.
    setErrorHandlingDuringLoader();
    _mediator->onSuccess.addOnce(this, &ClientToServer::hideWaitingScreen);
    logInAgain();
}

void ClientToServer::reloadAfterFailure() {
    // Abandons the request under way, so that its reply does not reach a game that is about to be
    // replaced.
    disableSending();
    gameWillReload.dispatch();
    // Before the reload, whose login may fail sooner than the next frame comes.
    setErrorHandlingDuringLoader();
    reloadGame();
}

// `hideWaitingScreen` must undo both steps and name the same spinner category.
void ClientToServer::showWaitingScreen() {
    _reloadView->showReloadImage();
    Spinner::current()->showCategory(Spinner::EMPTY_CATEGORY);
}

void ClientToServer::hideWaitingScreen() {
    _reloadView->hideReloadImage();
    Spinner::current()->hide(Spinner::EMPTY_CATEGORY);
}

} // namespace zanderly::link
