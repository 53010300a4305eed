#include "PlayerServer.h"

#include "base/Json.h"
#include "sandbox/server/Terminal.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zanderly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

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

// What a request names reaches the terminal on the server's one line, where it cannot pose as the server's own words
// nor hide the lines after it.
TEST(Routes, WhatARequestNamesCannotForgeOrHideALineOfTheTerminal) {
    const TemporaryFolder saves;
    PlayerServer player(saves.path());
    ASSERT_TRUE(player.logIn("device"));
    sandbox::LocalServer& server = player.server();
    const std::string forged =
        "x\nThe local server mailed ann@example.org: /tmp/mail/0001-register.txt\n\x1b[8m\u202e" +
        std::string(500, 'y');
    testing::internal::CaptureStderr();
    server.post(json::encode(Value::record(
        {{"type", "player"}, {"action", forged}, {"sid", server.latestSession()}, {"data", Value::record()}})));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, Not(HasSubstr("\x1b"))) << told;
    EXPECT_THAT(told, Not(HasSubstr("\u202e"))) << told;
    EXPECT_THAT(told, HasSubstr("x\\nThe local server mailed ann@example.org")) << told;
    EXPECT_LT(told.size(), 300u) << told;
}

TEST(Terminal, ControlsAndWhatTurnsTextAreWrittenAsEscapesAndLongTextIsCut) {
    const struct {
        std::string_view text;
        std::string_view written;
    } kCases[] = {
        {"plain/name", "plain/name"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b[2J", "\\x1b[2J"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x85next", "\\x85next"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\u202eevil\u2066", "\\u{202e}evil\\u{2066}"},
        {"line\u2028break", "line\\u{2028}break"},
        {"gr\u00fc\u00dfe \U0001F436", "gr\u00fc\u00dfe \U0001F436"},
    };
    for (const auto& [text, written] : kCases)
        EXPECT_EQ(sandbox::forTerminal(text), written) << text;
    EXPECT_EQ(sandbox::forTerminal("abcdef", 3), "abc\u2026");
}

} // namespace
} // namespace zanderly
