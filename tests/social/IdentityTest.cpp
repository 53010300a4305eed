/*
 * Checks how identities are fetched, filled and merged: obtain() hands out an object and collects
 * unknown ids for one request on the next frame, while setUser() and update() apply records at
 * once.
 */
#include "social/Identity.h"

#include "social/IdentityManager.h"
#include "support/LinkTest.h"

namespace zanderly::social {
namespace {

using testing::ElementsAre;

using Identities = LinkTest;

TEST_F(Identities, UnknownOnesAreAskedForOnceInOneBatch) {
    G::c2s->initCommunication();
    reply("");
    for (const char* id : {"b", "_fake_", "a", "b"})
        G::identityMgr->obtain(id);
    frame();
    // Two ids remain of the four calls, in the order of first use: the repeated b is asked for
    // once and _fake_ not at all.
    EXPECT_EQ(json::encode(lastSent()["data"]), R"({"data":["b","a"],"properties":["avatar","badge","name"]})");

    reply(R"({"action":"identities","data":{"data":[null,{"id":"a","properties":{"name":"Ann","avatar":""}}]}})");
    const Ref<Identity> ann = G::identityMgr->obtain("a");
    EXPECT_EQ(ann->getProperties().obtain("name"), "Ann");
    EXPECT_EQ(ann->getProperties().obtain("avatar"), "popups/portrait_sqr_jeff");
    EXPECT_FALSE(G::identityMgr->obtain("b")->isValid());
    // The answer left b out, yet obtaining it again starts no second request.
    frame();
    EXPECT_THAT(actionsSent(), ElementsAre("login", "identities"));
}

TEST_F(Identities, ARecordCanBeAppliedTwice) {
    const Value record = json::decode(R"({"id":"a","properties":{"name":"Ann"},"states":[{"id":"x"},{"id":"y"}],
        "relations":[{"id":"r#b#1","type":"identity","state":"friend"},{"id":"c","type":"identity","state":"removed"}]})");
    G::identityMgr->setUser(record);
    G::identity->getProperties().change("name", "Other");
    G::identityMgr->setUser(record);
    EXPECT_EQ(G::identity->getProperties().obtain("name"), "Ann");
    // The argument names states to leave out, so y comes first. One friend after two passes shows
    // that relations are not doubled; the middle part of r#b#1 is the user.
    EXPECT_EQ(G::identity->getStates({"x"}).at(0).id(), "y");
    const std::vector<Relation> friends = G::identity->getRelations().group("identity", {"friend"});
    ASSERT_EQ(friends.size(), 1U);
    EXPECT_EQ(friends[0].userId(), "b");
}

TEST_F(Identities, AMergeLeavesEverythingPointingAtTheSurvivor) {
    G::identityMgr->setUser(json::decode(R"({"id":"b","aliases":["b","old"]})"));
    G::identityMgr->update(json::decode(R"({"id":"c","aliases":["c2"]})"));
    const Ref<Identity> replaced = G::identity;
    std::vector<std::string> merges;
    G::identityMgr->onReplaced.add(owner.get(), [&](Identity& survivor, Identity& gone) {
        merges.push_back(gone.getId() + ">" + survivor.getId());
    });

    G::identityMgr->update(json::decode(R"({"id":"a","aliases":["a","b","c","c2"]})"));
    // c2 already belongs to c, so it causes no third merge. "old" is missing from the new record
    // and reaches a through b.
    EXPECT_THAT(merges, ElementsAre("b>a", "c>a"));
    EXPECT_FALSE(replaced->isValid());
    EXPECT_EQ(G::identity->getId(), "a");
    EXPECT_TRUE(G::identity->isAliasOf("old"));
}

} // namespace
} // namespace zanderly::social
