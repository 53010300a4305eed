#include "link/session/Dispatcher.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "economy/purchases/IAPManager.h"
#include "extensions/Device.h"
#include "extensions/PlayPayment.h"
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "link/Notice.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/DailyQuestlineHandler.h"
#include "script/language/ExecutionContext.h"
#include "shell/Common.h"
#include "shell/ConcurrentRandom.h"
#include "shell/Config.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Application.h"
#include "shell/Screens.h"
#include "shell/TimeManager.h"
#include "social/IdentityManager.h"
#include "social/RankingsManager.h"
#include "social/accounts/Authorization.h"
#include "social/friends/InvitationsManager.h"
#include "social/inbox/InboxManager.h"
#include "world/paths/PathFinder.h"

#include <algorithm>

namespace zanderly::link {

namespace {

constexpr NoticeTexts kInvalidAuthentication{43, 44, 45};
constexpr NoticeTexts kUpdateRequired{46, 47, 48};
constexpr platform::Millis kSupportMailDelay = 1000;

void session_inited(const Value& data) {
    G::c2s->setSessionId(data["session_id"].textOr());
    G::cfg->setIdentityId(data["identity_id"]);
    G::sessionReceived.dispatch();
}

void logged_in(const Value&) {
    G::c2s->get_state();
}

void set_state(const Value& data) {
    G::playerState = data["player_state"];
    G::playerStateInit = true;
    G::pathFinder->createGrid();
    shell::ConcurrentRandom::setSeed(G::playerState["random_seed"].toInt32());
    G::c2s->createHangingRequest();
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

void alerts_update(const Value& data) {
    G::playerState.set("alerts", data);
}

void daily_rewards_update(const Value& data) {
    G::playerState.set("daily_rewards", data);
}

void game_state_change(const Value& data) {
    G::eventBus->dispatchEvent(shell::GameStateChanging(data["state"].textOr(), data));
}

void set_daily_questline(const Value& data) {
    if (G::questMgr && G::questMgr->dailyQuestlineHandler())
        G::questMgr->dailyQuestlineHandler()->setQuestline(data["state"], data["questline"]);
}

void update(const Value& data) {
    script::ExecutionContext::run(data);
}

void payment_succeeded(const Value& data) {
    if (G::iapMgr)
        G::iapMgr->didVerifyReceipt(data["transaction_id"], data["item_table"], data["item_id"]);
}

void payment_failed(const Value& data) {
    if (G::iapMgr)
        G::iapMgr->didNotVerifyReceipt(data["item_table"], data["item_id"]);
}

void transactions(const Value& data) {
    const Value ids = Value::list();
    for (const Value transaction : data.items())
        ids.push(transaction["id"]);
    G::c2s->delivered(ids);
}

/// The key among deciphered bytes: a word that is skipped, a big-endian length, and that many bytes.
ByteView storeKeyIn(ByteView bytes) {
    constexpr std::size_t kWord = 4;
    if (bytes.size() < 2 * kWord)
        throw DecodeError("The store key is cut short");
    std::size_t length = 0;
    for (const std::uint8_t byte : bytes.subspan(kWord, kWord))
        length = length << 8 | byte;
    if (length > bytes.size() - 2 * kWord)
        throw DecodeError("The store key is shorter than it claims");
    return bytes.subspan(2 * kWord, length);
}

void public_key(const Value& data) {
    try {
        Bytes deciphered = shell::Common::decodeBase64Obfuscation(data["key"].textOr());
        extensions::PlayPayment::init(crypto::toBase64(storeKeyIn(deciphered)), G::cfg->getPlayerId());
        std::ranges::fill(deciphered, 0);
    } catch (const DecodeError& error) {
        platform::trace(text::format("Ignoring the store key: {}", error.what()));
    }
}

void update_required(const Value& data) {
    G::newVersionAvailable = true;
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
        platform::loop().after(G::dispatcher.get(), kSupportMailDelay, [] {
            G::enterFrame.addOnce(G::dispatcher.get(), [] {
                shell::Common::displaySupportMail("", G::cnt->getLockit(kInvalidAuthentication.title));
            });
        });
    });
}

void multiple_logins(const Value&) {
    G::c2s->disableSending();
    // The text files have no number for this notice.
    showNotice(shell::Common::getAppName(), "Your village was opened on another device. Restart the game to play here.",
               "OK", [] {});
}

void select_state(const Value& data) {
    if (data["status"] == "success")
        G::c2s->reloadOnNextFrame();
}

void set_identity(const Value& data) {
    G::identityMgr->setUser(data);
}

void identities(const Value& data) {
    G::identityMgr->handleUpdateRequest(data["data"]);
}

void authorization(const Value& data) {
    G::authorization->handleAuthorization(data);
}

void send_friend_invite(const Value& data) {
    G::invitationsMgr->handleInvitationRequest(data);
}

void suggested_friends(const Value& data) {
    G::invitationsMgr->handleSuggestionsRequest(data);
}

void accepted_message(const Value& data) {
    G::inboxMgr->handleAcceptingStatus(data);
}

/// Also before the game has started: the server tells the counts with the player's identity.
void message_counter(const Value& data) {
    G::inboxMgr->handleCountersUpdate(data);
}

void delete_messages(const Value& data) {
    G::inboxMgr->handleRejectingStatus(data);
}

void animal_ranking_info(const Value& data) {
    G::rankingsMgr->handleResponse(shell::Common::arrayToDict(data, 0, 1));
}

void fraud(const Value&) {
    platform::trace("Fraud detected!");
}

void ignore(const Value&) {}

struct Route {
    std::string_view action;
    void (*handler)(const Value& data);
};

constexpr Route kRoutes[] = {
    {"session_inited", session_inited},
    {"logged_in", logged_in},
    {"set_state", set_state},
    {"set_time", set_time},
    {"set_content", set_content},
    {"alerts_update", alerts_update},
    {"daily_rewards_update", daily_rewards_update},
    {"game_state_change", game_state_change},
    {"set_daily_questline", set_daily_questline},
    {"update", update},
    {"payment_succeeded", payment_succeeded},
    {"payment_failed", payment_failed},
    {"transactions", transactions},
    {"public_key", public_key},
    {"update_required", update_required},
    {"invalid_authentication", invalid_authentication},
    {"multiple_logins", multiple_logins},
    {"select_state", select_state},
    {"set_identity", set_identity},
    {"identities", identities},
    {"registration", authorization},
    {"login_with", authorization},
    {"send_friend_invite", send_friend_invite},
    {"suggested_friends", suggested_friends},
    {"accepted_message", accepted_message},
    {"delete_messages", delete_messages},
    {"message_counter", message_counter},
    {"animal_ranking_info", animal_ranking_info},
    {"fraud", fraud},
    {"mapping", ignore},
};

} // namespace

void Dispatcher::dispatchEvent(std::string_view action, const Value& data) {
    const Value payload = data.isText() ? json::decode(data.text()) : data;
    const Route* route = std::ranges::find(kRoutes, action, &Route::action);
    const bool isOwn = route != std::end(kRoutes);
    if (isOwn)
        route->handler(payload);

    if (responseMgr.isAnyRegistered(action))
        responseMgr.dispatch(action, payload);
    else if (!isOwn)
        G::handleContentError(shell::InfoType::BAD_FUNCTION_CALL_FROM_SERVER,
                              Value::record({{"functionName", action}}));
}

void Dispatcher::initializeOnContent() {
    G::cnt->contentLoaded.addOnce(this, &Dispatcher::initializer);
}

void Dispatcher::initializer() {
    if (G::newVersionAvailable)
        return;
    G::main->init();
    G::screens->reinitHudAfterReload();
}

} // namespace zanderly::link
