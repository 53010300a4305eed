#include "base/Text.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/session/ClientToServer.h"
#include "platform/Loop.h"
#include "platform/image/Bitmap.h"
#include "shell/BuildConfig.h"
#include "shell/TextIds.h"
#include "support/Journey.h"

namespace zanderly {
namespace {

using testing::HasSubstr;

/// What curl says when nothing listens at the server's port.
constexpr std::string_view kRefused = "Couldn't connect to server";

class ReconnectJourney : public Journey {
protected:
    using Journey::Journey;

    /// From now on every request fails as against a port where nothing listens, the open ones too.
    void serverGoes() {
        _serving = std::exchange(http.onRequest,
                                 [](ScriptedHttp::Exchange& exchange) { exchange.fail(std::string(kRefused)); });
        for (ScriptedHttp::Exchange& exchange : http.exchanges)
            if (exchange.isOpen())
                exchange.fail(std::string(kRefused));
    }
    void serverReturns() { http.onRequest = _serving; }

    /// The box that the game shows, once it shows one. A wait of a few seconds is plenty: the game never hides a
    /// lost server behind a spinner for longer.
    std::string awaitBox() {
        for (int frame = 0; frame < 150 && !device().showing; ++frame)
            wait(100ms);
        return device().showing ? device().showing->message : "";
    }

private:
    std::function<void(ScriptedHttp::Exchange&)> _serving;
};

// A message that the local server does not know would never be answered: the test that waits for its answer fails at
// once, and names it.
TEST_F(ReconnectJourney, AMessageThatTheLocalServerDoesNotKnowFailsTheTestThatWaitsForItsAnswer) {
    start();
    G::c2s->create_msg("player", "macro_strat", Value::record());
    EXPECT_THAT([&] { playUntil([] { return false; }); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("knows no message player/macro_strat")));
    takeProblems();
}

TEST_F(ReconnectJourney, TryingAgainWhileTheServerIsStillDownAsksAgainAndTheTerminalHearsItOnce) {
    start();
    system.noticed.clear();
    serverGoes();
    ASSERT_EQ(awaitBox(), G::cnt->getLockit(TextIds::VILLAGE_UNREACHABLE));
    // The box takes the focus from the game's window while it asks, as a look at the terminal does.
    setActive(false);
    setActive(true);
    // Each box says that the game did try, and how often, so that a press is never met by the same box.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        device().choose();
        ASSERT_EQ(awaitBox(),
                  G::cnt->getLockit(TextIds::VILLAGE_UNREACHABLE) + "\n\n" +
                      link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::STILL_NO_ANSWER), {attempt}))
            << "attempt " << attempt;
    }
    EXPECT_EQ(system.noticed.size(), 1u) << text::join(system.noticed, "\n");
    EXPECT_THAT(system.noticed.at(0), HasSubstr(kRefused));

    serverReturns();
    device().choose();
    awaitLoad();
    EXPECT_EQ(server().heard("game_loaded").size(), 2u);
    // The next time the server goes, the box is a first one again.
    serverGoes();
    EXPECT_EQ(awaitBox(), G::cnt->getLockit(TextIds::VILLAGE_UNREACHABLE));
    serverReturns();
    device().choose();
    awaitLoad();
}

// A web server that serves pages, not the game, refuses every post: no try can help, so the box names the address.
TEST_F(ReconnectJourney, AWebServerThatIsNotTheGameIsToldAsTheWrongAddress) {
    startServer();
    http.onRequest = [](ScriptedHttp::Exchange& exchange) {
        exchange.respond("<html><body>Error code: 501. Unsupported method ('POST')</body></html>", 501);
    };
    launch();
    const std::string said = awaitBox();
    EXPECT_EQ(said, link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::NO_GAME_SERVER),
                                                            {BuildConfig::serverAddress()}));
}

/// With real pixels, at 4:3, 16:9 and 21:9.
class UnreachableScreens : public ReconnectJourney, public testing::WithParamInterface<int> {
protected:
    UnreachableScreens() : ReconnectJourney({.size = ScreenJourney::kSizes[GetParam()], .realPixels = true}) {}
};
INSTANTIATE_WIDE_SCREENS(UnreachableScreens);

// The box of a server that never answered stands over the maker's splash: the middle of the screen, where the box
// goes, is plain, so that the box hides nothing of the splash.
TEST_P(UnreachableScreens, TheBoxOfAServerThatNeverAnsweredHidesNothingOfTheSplash) {
    startServer();
    http.onRequest = [](ScriptedHttp::Exchange& exchange) { exchange.respond("<html></html>", 501); };
    launch();
    ASSERT_FALSE(awaitBox().empty());
    screenshot("server-not-found-behind");
    const platform::Bitmap shown = picture();
    const int width = shown.width();
    const int height = shown.height();
    const std::uint32_t plain = shown.pixel(width / 2, height / 2);
    int marked = 0;
    for (int y = height * 3 / 10; y < height * 7 / 10; y += 2)
        for (int x = width / 2 - height * 2 / 5; x < width / 2 + height * 2 / 5; x += 2)
            marked += shown.pixel(x, y) != plain;
    EXPECT_EQ(marked, 0) << "the splash has something where the box stands";
}

/// The client against the local server over real sockets, but told another address.
class WrongAddressJourney : public ReconnectJourney, public testing::WithParamInterface<std::string_view> {
protected:
    WrongAddressJourney() : ReconnectJourney({.realHttp = true}) {}
};

TEST_P(WrongAddressJourney, SaysOnTheScreenThatNoServerIsThereAndWhere) {
    startServer();
    const std::string address = text::replaceFirst(GetParam(), "{served}", BuildConfig::serverAddress());
    BuildConfig::settings().serverAddress = address;
    launch();
    const std::string said = awaitBox();
    EXPECT_EQ(said, link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::NO_GAME_SERVER), {address}));
    // Asked again, it says the same and that it tried, and the terminal has heard why.
    device().choose();
    EXPECT_EQ(awaitBox(),
              said + "\n\n" +
                  link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::STILL_NO_ANSWER), {1}));
    EXPECT_THAT(text::join(system.noticed, "\n"), HasSubstr(address));
    // Nothing but another address can help, and Escape leaves the game, as it does everywhere else.
    ASSERT_FALSE(platform::loop().exitCode());
    EXPECT_EQ(device().showing->cancel, G::cnt->getLockit(TextIds::LEAVE_GAME));
    device().escape();
    for (int frame = 0; frame < 30 && !platform::loop().exitCode(); ++frame)
        wait(100ms);
    EXPECT_TRUE(platform::loop().exitCode());
}

INSTANTIATE_TEST_SUITE_P(Addresses, WrongAddressJourney,
                         testing::Values("{served}nothing/here/", "http://nowhere.invalid/"));

} // namespace
} // namespace zanderly
