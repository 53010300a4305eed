/*
 * Routes the server's replies by their action name and holds the handlers that take a session from
 * login to a built game. Opening the session stores its ids, the answered login asks for the
 * player's state, and the state in turn arms the long poll and asks for the content. On a reload,
 * the arrival of that content builds the game again. The handlers share their results through the
 * globals in `G`, so the order of the steps within them matters.
 */
#include "link/session/Dispatcher.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "extensions/Device.h"
#include "extensions/PlayPayment.h"
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "link/Notice.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "link/session/GivenVillages.h"
#include "link/session/Reply.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "shell/Application.h"
#include "shell/Common.h"
#include "shell/ConcurrentRandom.h"
#include "shell/Config.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"

namespace zanderly::link {

namespace {

constexpr NoticeTexts kInvalidAuthentication{TextIds::SIGN_IN_FAILED, TextIds::SIGN_IN_FAILED_MESSAGE,
                                             TextIds::WRITE_TO_US};
constexpr NoticeTexts kUpdateRequired{TextIds::NEW_VERSION, TextIds::NEW_VERSION_MESSAGE, TextIds::UPDATE};
constexpr platform::Millis kSupportMailDelay = 1000;

void session_inited(const Value& data) {
    // Both ids must be stored before the signal fires, because its listeners send messages that
    // carry them.
    G::c2s->setSessionId(data["session_id"].textOr());
    G::cfg->setIdentityId(data["identity_id"]);
    G::c2s->sessionReceived.dispatch();
}

void logged_in(const Value&) {
    G::c2s->get_state();
}

void set_state(const Value& data) {
    // Done before the state is taken over, since this may replace the tutorials in the record. A
    // state that is no record is not judged.
    if (data["player_state"].isRecord())
        G::c2s->givenVillages().receive(data["player_state"]);
    G::playerState = data["player_state"];
    G::main->playerStateArrived = true;
    shell::ConcurrentRandom::setSeed(G::playerState["random_seed"].toInt32());
    G::c2s->createHangingRequest();
    // Only a reload needs this listener, and it must be in place before the content is requested,
    // or the arrival could be missed.
    if (G::hasBeenInitialized)
        G::dispatcher->initializeOnContent();
    G::c2s->request_content();
}

void set_time(const Value& data) {
    G::timeMgr->init(data["timestamp"].toNumber());
}

void set_content(const Value& data) {
    G::cnt->setContent(data);
}

void game_state_change(const Value& data) {
    G::eventBus->dispatchEvent(shell::GameStateChanging(data["state"].textOr(), data));
}

void transactions(const Value& data) {
    const Value ids = Value::list();
    for (const Value transaction : data.items())
        ids.push(transaction["id"]);
    // An empty list is reported too, with no ids.
    G::c2s->delivered(ids);
}

/// The key among deciphered bytes: a word that is skipped, a big-endian length, and that many bytes.
ByteView storeKeyIn(ByteView bytes) {
    constexpr std::size_t kWord = 4;
    // At least eight bytes are needed, four to skip and four for the length. This check also keeps
    // the subtraction below from wrapping around.
    if (bytes.size() < 2 * kWord)
        throw DecodeError("The store key is cut short");
    std::size_t length = 0;
    // The highest byte comes first: 00 00 01 02 gives 1 * 256 + 2 = 258.
    for (const std::uint8_t byte : bytes.subspan(kWord, kWord))
        length = length << 8 | byte;
    if (length > bytes.size() - 2 * kWord)
        throw DecodeError("The store key is shorter than it claims");
    // The result is a view into the caller's bytes, which must outlive it. Bytes after the key are
    // ignored.
    return bytes.subspan(2 * kWord, length);
}

void public_key(const Value& data) {
    try {
        Bytes deciphered = shell::Common::decodeBase64Obfuscation(data["key"].textOr());
        // The key is encoded before the bytes are overwritten, as `storeKeyIn` returns only a view
        // into them.
        extensions::PlayPayment::init(crypto::toBase64(storeKeyIn(deciphered)), G::cfg->getPlayerId());
        std::ranges::fill(deciphered, 0);
    } catch (const DecodeError& error) {
        platform::trace(text::format("Ignoring the store key: {}", error.what()));
    }
}

void update_required(const Value& data) {
    // From here on `initializer` refuses to build the game, and a failure during play no longer
    // leads to a reload.
    G::c2s->newVersionAvailable = true;
    G::analyticsMgr->sendApplicationUpdateEvent();
    const auto openDownload = [url = data["download_url"].textOr()] { shell::Common::openURL(url); };
    if (extensions::Device::isSupported())
        showNotice(kUpdateRequired, openDownload);
    else
        openDownload();
}

void invalid_authentication(const Value&) {
    G::languageMgr->init();
    showNotice(kInvalidAuthentication, [] {
        // After the button is pressed, a second passes and then the next frame is awaited before
        // the mail opens.
        platform::loop().after(G::dispatcher.get(), kSupportMailDelay, [] {
            G::enterFrame.addOnce(G::dispatcher.get(), [] {
                shell::Common::displaySupportMail("", G::cnt->getLockit(kInvalidAuthentication.title));
            });
        });
    });
}

void multiple_logins(const Value&) {
    // Nothing reconnects afterwards and the button does nothing, so this game stays silent until
    // it is restarted.
    G::c2s->disableSending();
    // The text files have no number for this notice.
    showNotice(shell::Common::getAppName(), "Your village was opened on another device. Restart the game to play here.",
               "OK", [] {});
}

void select_state(const Value& data) {
    if (data["status"] == "success")
        G::c2s->reloadOnNextFrame();
}

void fraud(const Value&) {
    platform::trace("Fraud detected!");
}

const Reply kSessionInited{"session_inited", session_inited};
const Reply kLoggedIn{"logged_in", logged_in};
const Reply kSetTime{"set_time", set_time};
const Reply kSetContent{"set_content", set_content};
const Reply kGameStateChange{"game_state_change", game_state_change};
const Reply kTransactions{"transactions", transactions};
const Reply kPublicKey{"public_key", public_key};
const Reply kNewVersionRequired{"update_required", update_required};
const Reply kAuthenticationRefused{"invalid_authentication", invalid_authentication};
const Reply kMultipleLogins{"multiple_logins", multiple_logins};
const Reply kSelectState{"select_state", select_state};
const Reply kFraud{"fraud", fraud};
// Declared without a handler: the action is known, but only registered listeners receive it.
const Reply kMapping{"mapping"};

} // namespace

// Stands outside the unnamed namespace because the header declares it `extern` for other subjects
// to use.
const Reply kSetState{"set_state", set_state};

void Dispatcher::dispatchEvent(std::string_view action, const Value& data) {
    const Value payload = data.isText() ? json::decode(data.text()) : data;
    const Reply* const reply = Reply::find(action);
    // The handler runs before the listeners, so they find the new state already taken in.
    // Listeners that it registers for this action are counted as well.
    if (reply && reply->handler())
        reply->handler()(payload);

    if (responseMgr.isAnyRegistered(action))
        responseMgr.dispatch(action, payload);
    else if (!reply || reply->isAnErrorUnheard())
        G::handleContentError(shell::InfoType::BAD_FUNCTION_CALL_FROM_SERVER,
                              Value::record({{"functionName", action}}));
}

void Dispatcher::initializeOnContent() {
    G::cnt->contentLoaded.addOnce(this, &Dispatcher::initializer);
}

void Dispatcher::initializer() {
    // Checked only now, because the demand for a newer client can arrive after this listener was
    // added.
    if (G::c2s->newVersionAvailable)
        return;
    G::main->init();
    gameReinitialized.dispatch();
}

} // namespace zanderly::link
