#include "PlayerServer.h"

#include "base/Json.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sent {
    std::string_view type;
    std::string_view action;
    int status;
};

// A report is heard and answered with nothing; a message that the server does not know, even a known action of
// another family, is an error that names it, so that whoever misspelt it learns so at once.
constexpr Sent kSent[] = {
    {"player", "macro_start", 200}, {"", "logout", 200}, {"player", "macro_strat", 501}, {"quest", "macro_start", 501},
    {"player", "macro_strat", 501},
};

TEST(Routes, AMessageThatTheServerDoesNotKnowIsAnErrorThatNamesIt) {
    const TemporaryFolder saves;
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("device"));
    sandbox::LocalServer& server = player.server();
    for (const Sent& sent : kSent) {
        const sandbox::LocalServer::Reply reply =
            server.post(json::encode(Value::record({{"type", sent.type},
                                                    {"action", sent.action},
                                                    {"sid", server.latestSession()},
                                                    {"data", Value::record()}})));
        EXPECT_EQ(reply.status, sent.status) << sent.type << "/" << sent.action;
        EXPECT_EQ(reply.body.empty(), sent.status == 200) << reply.body;
    }
    EXPECT_THAT(server.takeUnknownMessages(), ElementsAre("player/macro_strat", "quest/macro_start"));
    EXPECT_THAT(server.takeUnknownMessages(), IsEmpty());
}

} // namespace
} // namespace zanderly
