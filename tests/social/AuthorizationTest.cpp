/*
 * Drives a player's sign-in over a scripted link: a step is asked to proceed, a frame sends the
 * queued request, and the status word in the answer moves the step, releases the lock or applies
 * an identity. Registration, login, password reset and network linking share one lock, so the
 * tests watch what one request does to the others. The fixture counts completions and lock
 * changes, and startAs() sets the identity before init() derives the steps from it.
 */
#include "social/accounts/Authorization.h"

#include "base/Crypto.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/accounts/SNS.h"
#include "social/wrappers/Wrappers.h"
#include "support/LinkTest.h"

namespace zanderly::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Authorizations : public LinkTest {
protected:
    void SetUp() override {
        G::c2s->initCommunication();
        reply("");
        G::authorization = make<Authorization>();
        G::authorization->onComplete.add(owner.get(), [this] { ++completions; });
        G::authorization->onLockChanged.add(owner.get(), [this] { ++lockChanges; });
    }

    void startAs(std::string_view identity) {
        // The identity comes first, since init() chooses the step of each process from it. Reading
        // the sent actions also empties the list, so tests see just their own requests.
        G::identityMgr->setUser(json::decode(identity));
        G::authorization->init();
        actionsSent();
    }

    /// Sends what is queued, and answers it with an account answer of that status.
    Value answer(std::string_view status, std::string_view fields = "") {
        // The request is read before the reply, which may queue a follow-up. Extra fields start
        // with a comma because they are spliced in after the status.
        frame();
        Value sent = lastSent();
        reply(text::format(R"({{"action":"registration","data":{{"status":"{}"{}}}}})", status, fields));
        return sent;
    }

    static Authorization& authorization() { return *G::authorization; }

    int completions = 0;
    int lockChanges = 0;
};

TEST_F(Authorizations, AGuestVerifiesTheAddressThatTheServerNamesAndThenRegisters) {
    startAs(R"({"id":"g"})");
    AuthorizationProcess& registration = authorization().registration();
    EXPECT_EQ(registration.status(), "verification");
    int steps = 0;
    registration.onStepComplete.add(owner.get(), [&] { ++steps; });

    // The first call takes the lock, so the second is dropped. The server's address replaces the
    // typed one and goes out in email_verify without another call to proceed().
    registration.proceed({.email = "typed@mail.com"});
    registration.proceed({.email = "other@mail.com"});
    EXPECT_EQ(answer("email_available", R"(,"email":"ann@mail.com")")["data"]["email"], "typed@mail.com");
    EXPECT_TRUE(authorization().isLocked());
    const Value verify = answer("registration_token_sent", R"(,"email":"ann@mail.com")");
    EXPECT_EQ(json::encode(verify["data"]), R"({"email":"ann@mail.com","type":"register"})");
    EXPECT_THAT(actionsSent(), ElementsAre("email_available", "email_verify"));
    EXPECT_FALSE(authorization().isLocked());
    // Both requests run under one hold of the lock: one change when it closes, one when it opens.
    // The step counts as complete only once the token has been sent.
    EXPECT_EQ(lockChanges, 2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(registration.status(), "registration");
    EXPECT_EQ(registration.processedEmail(), "ann@mail.com");

    registration.proceed({.email = "ann@mail.com", .password = "secret1", .token = "abcd1234", .name = "Ann"});
    const Value sent = answer("invalid_token");
    // Only the digest of the password goes out.
    EXPECT_EQ(json::encode(sent["data"]), text::format(R"({{"email":"ann@mail.com","secret":"{}","token":"abcd1234"}})",
                                                       crypto::md5Hex(asBytes("secret1"))));
    EXPECT_EQ(sent["action"], "awarded_register");
    // A refused token opens the lock but keeps the step, so the player can try again from there.
    EXPECT_FALSE(authorization().isLocked());
    EXPECT_EQ(registration.status(), "registration");
    EXPECT_EQ(completions, 0);
}

TEST_F(Authorizations, ARequestInFlightHoldsBackOtherRequestsAndTheWayBack) {
    startAs(R"({"id":"g"})");
    authorization().login().proceed({.email = "ann@mail.com", .password = "secret1"});
    // Neither this request nor the step back goes out while the login waits for its answer.
    authorization().passwordReset().proceed({.email = "ann@mail.com"});
    authorization().registration().terminate();
    frame();
    EXPECT_THAT(actionsSent(), ElementsAre("login_with"));
    EXPECT_TRUE(authorization().isLocked());

    // A word that no current step knows keeps the lock; one that the login step knows releases it.
    reply(R"({"action":"login_with","data":{"status":"pending"}})");
    EXPECT_TRUE(authorization().isLocked());
    // The login request has had its answer, so another request goes out to give the second reply
    // something to answer.
    G::c2s->get_server_time();
    frame();
    reply(R"({"action":"login_with","data":{"status":"missing"}})");
    EXPECT_FALSE(authorization().isLocked());
    EXPECT_EQ(lockChanges, 2);
    EXPECT_EQ(authorization().login().status(), "login");
}

TEST_F(Authorizations, ALoginToAnUnregisteredIdentityAppliesItAndCompletesNothing) {
    startAs(R"({"id":"g"})");
    authorization().login().proceed({.email = "ann@mail.com", .password = "secret1"});
    // This identity has no "login" field, so it counts as unregistered: it replaces the guest and
    // frees the lock, but completes nothing. The second answer carries the field and completes the
    // three processes together, whichever one was used.
    answer("login_successfull", R"(,"identity":{"id":"h","properties":{"name":"Hal"}})");
    EXPECT_EQ(G::identity->getId(), "h");
    EXPECT_FALSE(authorization().isLocked());
    EXPECT_EQ(completions, 0);

    authorization().login().proceed({.email = "ann@mail.com", .password = "secret1"});
    answer("login_successfull", R"(,"identity":{"id":"a","login":"ann@mail.com"})");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(authorization().isCompleted());
    for (AuthorizationProcess* process :
         {&authorization().login(), &authorization().registration(), &authorization().passwordReset()})
        EXPECT_EQ(process->status(), "completed");
}

TEST_F(Authorizations, ARegisteredPlayerIsCompleteAtInitAndAfterAReload) {
    startAs(R"({"id":"a","login":"ann@mail.com"})");
    // Init itself reports completion for a registered player; the test allows more than one
    // report.
    EXPECT_GE(completions, 1);
    EXPECT_EQ(authorization().registration().status(), "completed");
    authorization().clean();
    G::identityMgr->setUser(json::decode(R"({"id":"g"})"));
    authorization().init();
    EXPECT_EQ(authorization().registration().status(), "verification");
    EXPECT_EQ(authorization().passwordReset().status(), "password_verification");
    EXPECT_FALSE(authorization().isLocked());
}

TEST_F(Authorizations, AResetRequestRightAfterAnotherWaitsForTheNextSecondWithTheLockOn) {
    startAs(R"({"id":"g"})");
    AuthorizationProcess& reset = authorization().passwordReset();
    wait(std::chrono::milliseconds(10));
    reset.proceed({.email = "ann@mail.com"});
    // Opened by hand, the lock lets the second request in, which would otherwise be dropped. That
    // request then waits for the next second, so the frame sends ann's alone, and the reply to
    // hers leaves the lock closed for bob's.
    authorization().unlock();
    reset.proceed({.email = "bob@mail.com"});
    frame();
    EXPECT_THAT(actionsSent(), ElementsAre("email_verify"));
    EXPECT_EQ(lastSent()["data"]["email"], "ann@mail.com");
    reply("");
    EXPECT_TRUE(authorization().isLocked());
    wait(std::chrono::seconds(1));
    frame();
    EXPECT_EQ(lastSent()["data"]["email"], "bob@mail.com");
    EXPECT_THAT(actionsSent(), ElementsAre("email_verify"));

    answer("reset_token_sent", R"(,"email":"bob@mail.com")");
    EXPECT_EQ(reset.status(), "password_reset");
    reset.proceed({.email = "bob@mail.com", .password = "better1", .token = "zz11yy22"});
    EXPECT_EQ(answer("secret_reset_successful", R"(,"email":"bob@mail.com")")["action"], "secret_reset");
    EXPECT_EQ(reset.status(), "completed");
    // A finished reset completes its own process, not the authorization. From there terminate()
    // goes back to the first step without sending a request.
    EXPECT_EQ(completions, 0);
    actionsSent();
    reset.terminate();
    EXPECT_EQ(reset.status(), "password_verification");
    EXPECT_THAT(actionsSent(), IsEmpty());
}

/// A social network on which the player is signed in as account 123.
class FakeNetwork final : public ISocialNetwork {
public:
    std::string getType() const override { return "facebook"; }
    void login() override {}
    bool isLoggedIn() const override { return true; }
    void logout() override {}
    bool isProfileReady() const override { return ready; }
    std::string getId() const override { return "123"; }
    std::string getToken() const override { return "access-123"; }
    std::string getAlias() const override { return "FB"; }
    std::string getProfilePictureUrl() const override { return {}; }

    bool ready = true;
};

TEST_F(Authorizations, ANetworkAccountIsLinkedOnceTheLockIsFreeAndOnlyWhenNotLinkedYet) {
    // FB-FB-9 is another account of the same network, so account 123 still counts as not linked. A
    // network without a ready profile is passed over and takes no lock.
    startAs(R"({"id":"g","sns":["FB-FB-9"]})");
    const auto network = make<FakeNetwork>();
    network->ready = false;
    authorization().sns().registerNetwork(*network);
    EXPECT_FALSE(authorization().isLocked());

    network->ready = true;
    authorization().login().proceed({.email = "ann@mail.com", .password = "secret1"});
    // Registered during the login, the network waits for its answer. "missing" opens the lock,
    // then the link request goes out as a second login_with and closes it again.
    authorization().sns().registerNetwork(*network);
    answer("missing");
    frame();
    EXPECT_THAT(actionsSent(), ElementsAre("login_with", "login_with"));
    EXPECT_EQ(json::encode(lastSent()["data"]), R"({"id":"FB-FB-123","token":"access-123","force":false})");
    EXPECT_TRUE(authorization().isLocked());

    reply(R"({"action":"login_with","data":{"status":"login_successfull","identity":{"id":"g","sns":["FB-FB-123"]}}})");
    EXPECT_FALSE(authorization().isLocked());
    EXPECT_TRUE(SNS::isRegistered(*network));
    // The identity now lists FB-FB-123, so registering the network again sends nothing.
    authorization().sns().registerNetwork(*network);
    frame();
    EXPECT_THAT(actionsSent(), IsEmpty());

    // The login step and the linking both apply an e-mail login's identity; the second pass keeps what the first saw.
    authorization().login().proceed({.email = "ann@mail.com", .password = "secret1"});
    answer("login_successfull", R"(,"identity":{"id":"h","properties":{"name":"Hal","badge":"star"}})");
    EXPECT_EQ(G::identity->getId(), "h");
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Hal");
    EXPECT_EQ(G::identity->getProperties().obtain("badge"), "star");
}

} // namespace
} // namespace zanderly::social
