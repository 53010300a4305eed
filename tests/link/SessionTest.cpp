/*
 * Plays the game server against the session link G::c2s: a test feeds answers with reply() and
 * reads what the link sent through lastSent() and actionsSent(). The second also empties its
 * record, so a bare call drops the actions that do not matter to the check after it. The fixture
 * opens the link, and logIn() answers the start-up chain up to the long poll; tests that break the
 * link earlier answer by hand. Errors count as output too, and are collected with takeErrors() and
 * takeContentErrors(). The later tests leave the requests aside and feed the dispatcher behind the
 * link directly.
 */
#include "base/Crypto.h"
#include "extensions/Device.h"
#include "extensions/PlayPayment.h"
#include "link/Spinner.h"
#include "link/session/AppActivationMonitor.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/Common.h"
#include "shell/ConcurrentRandom.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSession = R"({"action":"session_inited","data":{"session_id":"s1","identity_id":"me"}})";
constexpr std::string_view kState = R"({"action":"set_state","data":{"player_state":{"random_seed":77}}})";

class Session : public LinkTest {
protected:
    // The login is already out when a test body starts, so the first reply() answers it.
    Session() {
        G::c2s->setActivationMonitor(*make<AppActivationMonitor>());
        G::c2s->addActivationListeners();
        G::c2s->requestStateOnSession();
        G::c2s->initCommunication();
        G::c2s->setErrorHandlingBeforeLoader();
    }

    /// Answers up to the first long poll.
    void logIn() {
        // The answers go, in this order, to login, get_state, get and get_content. The long_poll
        // that follows stays open.
        reply(kSession);
        reply(kState);
        reply("");
        reply("");
        G::contentInit = true;
    }

    void failRequest() {
        http.last().fail();
        flush();
    }
};

TEST_F(Session, LogsInThenAsksForStateIdentityAndContentInTurn) {
    EXPECT_EQ(lastSent()["sid"], "");
    EXPECT_EQ(lastSent()["id"], G::cfg->getPlayerId());
    EXPECT_EQ(lastSent()["data"]["secret"], G::cfg->clientSecret());
    logIn();
    EXPECT_THAT(actionsSent(), ElementsAre("login", "get_state", "get", "get_content", "long_poll"));
    // Compared as text, which also fixes the order of the keys. The id is now the identity_id of
    // the session answer, no longer the player id that the login carried.
    EXPECT_EQ(http.last().request.body,
              R"({"id":"me","type":null,"action":"long_poll","data":{},"meta":{"events":[]},"sid":"s1"})");
    EXPECT_EQ(http.last().request.idleTimeout, 300'000);
    EXPECT_EQ(shell::ConcurrentRandom::seed(), 77);
}

TEST_F(Session, TheSessionIdReachesOnlyTheEnvelopeOfAWaitingMessage) {
    G::c2s->macro_start(Value::record({{"sid", "mine"}}));
    reply(kSession);
    EXPECT_EQ(lastSent()["sid"], "s1");
    EXPECT_EQ(lastSent()["data"]["sid"], "mine");
    // The identity arrived in the same answer as the session, yet only sid is filled in after the
    // wait.
    EXPECT_TRUE(lastSent()["id"].isNull());
}

TEST_F(Session, AMessageTakesThePlaceOfTheLongPollAndAPushIsAnswered) {
    logIn();
    // Kept by reference, because http.last() moves on to the next request.
    ScriptedHttp::Exchange& poll = http.last();
    actionsSent();
    G::c2s->go_home();
    G::c2s->expand_warehouse();
    EXPECT_TRUE(poll.isAbandoned());
    // Two messages were made but one is out: expand waits until go_home is answered.
    EXPECT_THAT(actionsSent(), ElementsAre("go_home"));
    // The first empty answer lets expand go, the second brings back the long poll, which then
    // receives the transactions.
    reply("");
    reply("");
    // The data is a string that holds JSON itself, so it is decoded a second time. The ids go back
    // in the order they came, 4 before 2.
    reply(R"({"action":"transactions","data":"[{\"id\":4},{\"id\":2}]"})");
    EXPECT_EQ(json::encode(lastSent()["data"]), R"({"transactions":[4,2]})");
    reply("");
    EXPECT_THAT(actionsSent(), ElementsAre("expand", "long_poll", "delivered", "long_poll"));
}

TEST_F(Session, BadLinesAreReportedAndTheRestGoesOn) {
    // The session comes last, so the get_state below proves that reading went on past the bad
    // lines. responseMgr is the name of a dispatcher member, and as an action it must count as
    // unknown.
    reply("{oops\r\n\r\n{\"action\":\"alerts_update\"}\r\n{\"action\":\"responseMgr\"}\r\n" + std::string(kSession));
    EXPECT_EQ(takeErrors().size(), 2U);
    EXPECT_THAT(takeContentErrors(), ElementsAre(testing::HasSubstr("Tried to call:responseMgr")));
    EXPECT_EQ(lastSent()["action"], "get_state");
}

TEST_F(Session, AFailureInTheStartUpChainStartsItOverOnce) {
    reply(kSession);
    reply(kState);
    // Fails get, the third request of the chain. Login and get_state were answered already, but
    // the new start repeats them as well.
    failRequest();
    actionsSent();
    EXPECT_TRUE(G::c2s->isReconnecting());
    EXPECT_THAT(system.noticed, ElementsAre("Cannot reach the game server at http://game/: Connection refused"));
    EXPECT_EQ(answerDialog()[0], "Short break");
    EXPECT_EQ(lastSent()["sid"], "s1");
    logIn();
    EXPECT_FALSE(G::c2s->isReconnecting());
    EXPECT_THAT(actionsSent(), ElementsAre("login", "get_state", "get", "get_content", "long_poll"));
}

TEST_F(Session, AFailureWhileLoadingKeepsTheQueueAndTheState) {
    logIn();
    // From here a failure costs only a new login: get_state, get and get_content are not sent
    // again.
    G::c2s->setErrorHandlingDuringLoader();
    G::c2s->go_home();
    G::c2s->get_map();
    actionsSent();
    system.online = false;
    // The first failure hits go_home, which was under way, and the second hits the login that
    // followed. Only get_map, still queued, goes out afterwards; go_home is not repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        failRequest();
        EXPECT_THAT(Spinner::current()->categories(), ElementsAre(Spinner::EMPTY_CATEGORY));
        EXPECT_EQ(answerDialog()[0], "No connection");
    }
    reply(kSession);
    EXPECT_THAT(Spinner::current()->categories(), IsEmpty());
    reply("");
    EXPECT_THAT(actionsSent(), ElementsAre("login", "login", "get_map", "long_poll"));
}

TEST_F(Session, AMessageMadeWhileTheLinkIsDownGoesAfterTheLoginThatBringsItBack) {
    logIn();
    G::c2s->setErrorHandlingDuringLoader();
    failRequest();
    // Made after the failure and before the dialog is answered, so it has to wait for the new
    // session.
    G::c2s->go_home();
    actionsSent();
    answerDialog();
    reply(kSession);
    EXPECT_EQ(lastSent()["sid"], "s1");
    reply("");
    EXPECT_THAT(actionsSent(), ElementsAre("login", "go_home", "long_poll"));
}

TEST_F(Session, ReconnectsWithoutADialogAreHalfASecondApart) {
    // Without the device extension no dialog holds the link back, so it reconnects by itself.
    platform::extensions().install(extensions::Device::kIdentifier, nullptr);
    extensions::Bridges::open();
    failRequest();
    failRequest();
    wait(499ms);
    // These are the fixture's login and the reconnect after the first failure, which comes at
    // once. The one after the second failure is due at 500 ms: not at 499, but 1 ms later.
    EXPECT_THAT(actionsSent(), ElementsAre("login", "login"));
    wait(1ms);
    EXPECT_THAT(actionsSent(), ElementsAre("login"));
}

TEST_F(Session, AReloadDuringARequestStillLogsIn) {
    logIn();
    G::c2s->go_home();
    G::c2s->get_map();
    actionsSent();
    bool wasWaiting = false;
    // Unlike a failure, a reset also drops the queue: neither go_home nor get_map follows the new
    // login. The callback looks at the spinner while the reset is under way, since it is gone
    // again once the session is there.
    G::c2s->resetAndReconnect([&] { wasWaiting = !Spinner::current()->categories().empty(); });
    reply(kSession);
    EXPECT_TRUE(wasWaiting);
    EXPECT_THAT(Spinner::current()->categories(), IsEmpty());
    EXPECT_THAT(actionsSent(), ElementsAre("login", "long_poll"));
}

TEST_F(Session, ARequiredUpdateOpensItsAddressAndPreventsTheReload) {
    logIn();
    G::c2s->setErrorHandlingDuringLoader();
    G::c2s->setErrorHandlingDuringGameplay();
    reply(R"({"action":"update_required","data":{"download_url":"https://store.example/new"}})");
    answerDialog();
    EXPECT_THAT(system.opened, ElementsAre("https://store.example/new"));
    actionsSent();
    failRequest();
    // Ten times the half second between reconnects, so a login that was merely delayed would show.
    wait(5s);
    EXPECT_THAT(actionsSent(), IsEmpty());
}

TEST_F(Session, AnotherLoginStopsSendingAndTellsThePlayer) {
    logIn();
    actionsSent();
    reply(R"({"action":"multiple_logins"})");
    // Neither this message nor a new long poll goes out, even after the dialog is answered.
    G::c2s->go_home();
    EXPECT_EQ(answerDialog()[0], "Zanderly");
    EXPECT_THAT(actionsSent(), IsEmpty());
}

TEST_F(Session, TheStoreKeyIsBoundedByItsBytes) {
    const auto store = installExtension(extensions::PlayPayment::kIdentifier);
    // Eight bytes come before the key, the last four of them its length with the highest byte
    // first. Padded to one block of 16, that leaves 8 bytes: a claim of 9 reaches one too far and
    // is refused, while 3 yields the key without its padding.
    const auto sendKey = [](std::uint8_t claimedLength) {
        Bytes block{9, 9, 9, 9, 0, 0, 0, claimedLength, 'k', 'e', 'y'};
        block.resize(crypto::kAesBlockSize);
        G::dispatcher->dispatchEvent("public_key",
                                     Value::record({{"key", shell::Common::encodeBase64Obfuscation(block)}}));
    };
    sendKey(9);
    G::dispatcher->dispatchEvent("public_key", Value::record({{"key", "*"}}));
    EXPECT_EQ(store->count("init"), 0U);
    sendKey(3);
    EXPECT_EQ(store->lastArguments("init")[0], "a2V5");
}

TEST_F(Session, OnlyALateSuccessEndsTheSilentReloadAfterAReturn) {
    // Replaces the fixture's monitor with one that the test can question.
    const auto monitor = make<AppActivationMonitor>();
    G::c2s->setActivationMonitor(*monitor);
    G::c2s->addActivationListeners();
    setActive(false);
    wait(1s);
    reply(kSession);
    setActive(true);
    // The first success comes 400 ms after the return and is too early to count; the second, at
    // 600 ms, ends the silent reload.
    wait(400ms);
    reply("");
    EXPECT_TRUE(monitor->shouldAutoReload());
    wait(200ms);
    reply("");
    EXPECT_FALSE(monitor->shouldAutoReload());
}

// Writes every call into one string, which shows both order and number.
struct Hearer : virtual Object {
    void lasting(const Value& data) { heard += "lasting" + data.toText(); }
    void once() { heard += "once"; }
    std::string heard;
};

TEST_F(Session, RegistrationsRunOldestFirstAndEndWithTheirSource) {
    static const Reply kNews{"news"};
    ServerResponseManager& responses = G::dispatcher->responseMgr;
    auto hearer = make<Hearer>();
    // Registering twice does not make lasting run twice for one event, whereas the two
    // registrations of once serve two events, one each.
    for (int round = 0; round < 2; ++round) {
        responses.registerOnce(hearer.get(), kNews, &Hearer::once);
        responses.registerListener(hearer.get(), kNews, &Hearer::lasting);
    }
    G::dispatcher->dispatchEvent("news", 1);
    G::dispatcher->dispatchEvent("news", 2);
    EXPECT_EQ(hearer->heard, "oncelasting1oncelasting2");

    // One call undoes both rounds, and nothing is left of once either.
    responses.unregister(hearer.get(), kNews, &Hearer::lasting);
    EXPECT_FALSE(responses.isAnyRegistered("news"));
    responses.registerListener(hearer.get(), kNews, &Hearer::lasting);
    // Goes without unregistering, which must end the registration as well.
    hearer.reset();
    flush();
    EXPECT_FALSE(responses.isAnyRegistered("news"));
}

// The game server may answer a purchase or a daily questline while the game is being built again, before their
// subjects have registered.
TEST_F(Session, AReplyToASubjectThatIsAwayIsNoError) {
    // If either manager stood, its listeners could hear the events and the test would prove
    // nothing.
    ASSERT_FALSE(G::iapMgr);
    ASSERT_FALSE(G::questMgr);
    for (const std::string_view action : {"set_daily_questline", "payment_succeeded", "payment_failed"})
        G::dispatcher->dispatchEvent(action, Value::record({{"item_id", "gems"}}));
    EXPECT_THAT(takeContentErrors(), IsEmpty());
}

const Reply kQuietReply{"told_while_nobody_listens"};
const Reply kHeardReply{"always_heard", Reply::Unheard::IsAnError};

TEST_F(Session, EachReplyIsDeclaredOnceAndOnlyOneThatNothingDeclaresOrThatIsAlwaysHeardIsAnErrorUnheard) {
    std::set<std::string_view> actions;
    // insert() answers false in second for an action already in the set.
    for (const Reply* reply : Reply::all())
        EXPECT_TRUE(actions.insert(reply->action()).second) << reply->action() << " is declared twice";
    for (const std::string_view action : {"told_while_nobody_listens", "always_heard", "never_declared"})
        G::dispatcher->dispatchEvent(action, Value::record());
    EXPECT_THAT(takeContentErrors(), ElementsAre(testing::HasSubstr("Tried to call:always_heard"),
                                                 testing::HasSubstr("Tried to call:never_declared")));
}

} // namespace
} // namespace zanderly::link
