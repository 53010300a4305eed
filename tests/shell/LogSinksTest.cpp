/*
 * These tests drive the places where log lines end up: a text line, an error panel with a list of
 * receiver addresses, and a queue that sends lines over a socket. The panel is worked as a user
 * would, with taps and keys at fixed points, and the socket test plays the receiver itself on the
 * loopback address.
 */
#include "platform/KeyValueStore.h"
#include "platform/display/DisplayList.h"
#include "platform/display/TextField.h"
#include "shell/logging/LoggerInitializer.h"
#include "shell/logging/PopupLogger.h"
#include "shell/logging/ReceiverList.h"
#include "shell/logging/SocketQueue.h"
#include "support/PlatformTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zanderly::shell {
namespace {

using namespace std::string_literals;

// These points follow the panel's layout and must move with it.
constexpr Point kAddressField{50, 50};
constexpr Point kAddSquare{150, 50};
constexpr Point kClearSquare{1000, 50};
constexpr Point kSecondAddress{50, 270};

struct LogSinksTest : PlatformTest {
    static Ref<platform::TextField> fieldAt(Point at) {
        return platform::displayList().hitTest(at).as<platform::TextField>();
    }
};

TEST_F(LogSinksTest, TheLineShowsInfoAndThePanelAnUncaughtError) {
    LoggerInitializer::initialize(true);
    Logger::info("shown");
    platform::loop().reportError("uncaught {}");
    takeErrors();
    Logger::removeAllLoggers();
    EXPECT_EQ(fieldAt({110, 105})->text(), "uncaught {}");
    EXPECT_EQ(platform::displayList().children().at(0).as<platform::TextField>()->text(), "shown");
}

TEST_F(LogSinksTest, ThePanelShowsMessagesOneByOneAndKeepsItsTouchesFromTheGame) {
    // Any tap that gets through the panel to the stage fails the test, including those on the
    // clear square below.
    platform::stage().addEventListener(platform::TouchEvent::kTap, owner.get(), [] { FAIL(); });
    const Ref<PopupLogger> logger = make<PopupLogger>();
    logger->log(LogLevel::Warn, "passed over");
    EXPECT_FALSE(PopupLogger::isShown());
    logger->log(LogLevel::Error, "first");
    logger->log(LogLevel::Fatal, "second");

    // The second message waits behind the first and appears once that is cleared; the colour
    // follows the level, Error first and then Fatal.
    for (const auto& [message, color] : {std::pair("first", 0xCB0404U), {"second", 0xDA31FFU}}) {
        EXPECT_TRUE(PopupLogger::isShown());
        EXPECT_EQ(fieldAt({110, 105})->text(), message);
        EXPECT_EQ(fieldAt({110, 105})->format().color, color);
        tap(kClearSquare);
    }
    EXPECT_FALSE(PopupLogger::isShown());
}

TEST_F(LogSinksTest, AddressesAreStoredAndALongPressRemovesOne) {
    Ref<PopupLogger> logger = make<PopupLogger>();
    logger->log(LogLevel::Error, "open");
    for (const char* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
        tap(kAddressField);
        // Selects what the field still holds, so that the next address replaces it instead of
        // being added to it.
        pressKey(platform::KeyCode::A, {.ctrl = true});
        typeText(address);
        tap(kAddSquare);
    }
    // The entry is first tapped and then held for 1.5 seconds, yet only one of the three addresses
    // may go.
    tap(kSecondAddress);
    touchDown(kSecondAddress);
    wait(1500ms);
    touchUp(kSecondAddress);
    EXPECT_EQ(platform::keyValues().get(ReceiverList::IP_LIST_NAME)["ips"].size(), 2U);

    // Emptying the display and making a new logger stands for a restart, so the list has to come
    // from the store. The third address has moved up into the second place.
    platform::displayList().removeChildren();
    logger = make<PopupLogger>();
    logger->log(LogLevel::Error, "again");
    EXPECT_EQ(fieldAt(kSecondAddress)->text(), "127.0.0.3");
}

TEST_F(LogSinksTest, LinesWaitInOrderUntilTheReceiverCanBeReached) {
    // Non-blocking, so that accept in the polling below returns at once while nobody has
    // connected.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // The port stays 0, which lets the system choose a free one; getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    const Ref<SocketQueue> queue = make<SocketQueue>();
    queue->send("one");
    wait(4s);
    queue->setServer("127.0.0.1", ntohs(address.sin_port));
    queue->send("two", "> ");
    wait(4s);
    // Until now the port was bound but not listening, so attempts to connect were refused and both
    // lines had to wait.
    listen(listener, 1);

    int peer = -1;
    std::string received;
    // Polled repeatedly, it keeps the connection and the bytes received so far between calls.
    // While there is no peer, recv fails on -1 and the loop ends at once.
    const auto hasBoth = [&] {
        if (peer < 0)
            peer = accept(listener, nullptr, nullptr);
        for (char byte = 0; recv(peer, &byte, 1, MSG_DONTWAIT) == 1;)
            received += byte;
        // Each line ends with a line break and a zero byte. The s suffix keeps those zeros, where
        // a plain C string would end at the first.
        return received == "one\n\0> two\n\0"s;
    };
    EXPECT_TRUE(runUntil(hasBoth, 100ms)) << received;
    close(peer);
    close(listener);
}

} // namespace
} // namespace zanderly::shell
