#include "FrontConnection.h"
#include "PlayerServer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/server/ServerKey.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

#include <sys/stat.h>

namespace zanderly {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view kDevice = "players-device";

mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

TEST(ServerKey, IsWrittenAtTheFirstStartForItsUserAloneAndKept) {
    const TemporaryFolder storage;
    const std::filesystem::path folder = storage.path() / "server";
    const sandbox::ServerKey first(folder);
    EXPECT_EQ(first.file(), folder / "key");
    EXPECT_EQ(first.text().size(), 64U);
    EXPECT_EQ(first.text().find_first_not_of("0123456789abcdef"), std::string::npos) << first.text();
    EXPECT_EQ(modeOf(first.file()), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(sandbox::ServerKey(folder).text(), first.text());
    EXPECT_TRUE(first.admits("Bearer " + first.text()));
    for (const std::string& other :
         {std::string(), first.text(), "bearer " + first.text(), "Bearer " + first.text() + "0",
          "Bearer " + first.text().substr(1), "Bearer " + std::string(64, '0')})
        EXPECT_FALSE(first.admits(other)) << other;

    // A key that others could read is no secret any more, and a folder that they could enter is closed again.
    ::chmod(first.file().c_str(), 0644);
    ::chmod(folder.c_str(), 0755);
    const sandbox::ServerKey loosened(folder);
    EXPECT_NE(loosened.text(), first.text());
    EXPECT_EQ(modeOf(loosened.file()), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    std::ofstream(loosened.file()) << "not a key\n";
    ::chmod(loosened.file().c_str(), 0600);
    EXPECT_EQ(sandbox::ServerKey(folder).text().size(), 64U);
}

/// The local server behind its front, with a player who has played.
class UnkeyedRequest : public testing::Test {
protected:
    UnkeyedRequest() {
        EXPECT_TRUE(player.logIn(std::string(kDevice)));
        sid = player.server().latestSession();
    }

    std::string host() const { return text::format("Host: 127.0.0.1:{}\r\n", front.port()); }
    std::string key() const { return text::format("Authorization: Bearer {}\r\n", player.server().key().text()); }

    std::string post(std::string_view body, std::string_view headers) const {
        return text::format("POST / HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, body.size(), body);
    }

    std::string message(std::string_view type, std::string_view action, const Value& data) const {
        return json::encode(Value::record({{"type", type}, {"action", action}, {"sid", sid}, {"data", data}}));
    }

    std::string ask(std::string_view request) const {
        const Connection connection(front.port());
        connection.send(request);
        return connection.answer();
    }

    /// Every file below the server's folder, with its size and the time it was last written.
    std::string files() const {
        std::string all;
        for (const auto& each : std::filesystem::recursive_directory_iterator(saves.path())) {
            struct stat status {};
            ::stat(each.path().c_str(), &status);
            all += text::format("{} {} {}.{}\n", each.path().string(), status.st_size, status.st_mtim.tv_sec,
                                status.st_mtim.tv_nsec);
        }
        return all;
    }

    const TemporaryFolder saves;
    PlayerServer player{saves.path()};
    const sandbox::HttpFront front{player.server()};
    std::string sid;
};

// The attacks that others on the machine could make, each many times over with ever new devices, now cost them the
// reading of a head and nothing more.
TEST_F(UnkeyedRequest, IsRefusedBeforeAnythingIsDoneAndToldOnceOnTheTerminal) {
    const std::string ids = text::join(std::vector<std::string>(500, "\"someone\""), ",");
    const std::vector<std::string> bodies = {
        R"({"action":"login","id":"made-up-device","data":{"secret":"s"}})",
        message("vnode_identity", "email_verify", Value::record({{"email", "new@example.org"}, {"type", "register"}})),
        message("vnode_identity", "email_verify", Value::record({{"email", "new@example.org"}, {"type", "reset"}})),
        message("vnode_identity", "login_with",
                Value::record({{"email", "owner@example.org"}, {"secret", std::string(32, 'a')}})),
        message("vnode_identity", "identities", json::decode("{\"data\":[" + ids + "]}")),
        message("player", "get_state", Value::record()),
        message("vnode_identity", "secret_change", Value::record({{"secret", std::string(32, 'b')}})),
        message("long_poll", "long_poll", Value::record()),
    };
    const std::string otherKey = text::format("Authorization: Bearer {}\r\n", std::string(64, 'a'));
    const std::string rightKey = player.server().key().text();
    const std::vector<std::pair<std::string_view, std::string>> withoutKey = {
        {"no key", host()},
        {"another key", host() + otherKey},
        {"the key in another scheme", host() + "Authorization: Basic " + rightKey + "\r\n"},
        {"the key and another", host() + key() + otherKey},
        {"the key after a bare line feed", host() + "X-Padding: 1\n" + key()},
        {"the key on a folded line", host() + "Authorization:\r\n Bearer " + rightKey + "\r\n"},
        {"the key from a web page", host() + "Origin: https://pages.example\r\n"},
    };
    const std::string recordsBefore = files();
    const std::uint64_t heard = player.server().requestCount();
    const std::size_t mails = player.mails().size();
    testing::internal::CaptureStderr();
    int refused = 0;
    for (const auto& [what, headers] : withoutKey) {
        for (const std::string& body : bodies) {
            const std::string answer = ask(post(body, headers));
            EXPECT_EQ(statusOf(answer), 401) << what << ": " << body.substr(0, 80) << "\n" << headOf(answer);
            EXPECT_EQ(bodyOf(answer), "") << what;
            ++refused;
        }
        const std::string download = ask(text::format("GET /assets/any/0.zip HTTP/1.1\r\n{}\r\n", headers));
        EXPECT_EQ(statusOf(download), 401) << what;
        EXPECT_THAT(headOf(download), HasSubstr("Zanderly-Key-File: " + player.server().key().file().string()));
        ++refused;
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(files(), recordsBefore);
    EXPECT_EQ(player.server().requestCount(), heard);
    EXPECT_EQ(player.mails().size(), mails);
    // One line, at the first: the next tells of the minute's refusals together.
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, HasSubstr("refused 1 request without its key")) << told;
    EXPECT_GT(refused, 50);

    // The game's own requests, with the key, are answered as always.
    const std::string own = ask(post(message("player", "get_state", Value::record()), host() + key()));
    EXPECT_EQ(statusOf(own), 200) << headOf(own);
    EXPECT_THAT(bodyOf(own), HasSubstr("set_state"));
}

/// The server behind its front, on a clock that runs a day on at each look, so that no wait after wrong guesses holds
/// the attackers back, and the player's device, whose login is timed while programs without the key send their worst.
class UnkeyedFlood : public testing::Test {
protected:
    /// Below this, twice a login alone is within what the machine's other work makes of any timing.
    static constexpr Millis kShortestBound{20};

    /// Threads that each send one request after another, a connection for each, the request made by `make` from the
    /// thread's number and the request's.
    struct Load {
        std::string_view what;
        int threads = 0;
        std::function<std::string(int thread, int each)> make;
    };

    std::string post(std::string_view body, bool keyed = false) const {
        return text::format("POST / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}Content-Length: {}\r\n\r\n{}", front.port(),
                            keyed ? text::format("Authorization: Bearer {}\r\n", server.key().text()) : "", body.size(),
                            body);
    }

    /// A session of the server's own, which a program on the machine could open before there was a key.
    std::string sessionOf(const std::string& device) {
        const std::string body =
            server
                .post(json::encode(
                    Value::record({{"action", "login"}, {"id", device}, {"data", Value::record({{"secret", "s"}})}})))
                .body;
        return json::decode(text::split(body, "\r\n").at(0))["data"]["session_id"].textOr();
    }

    std::string message(std::string_view sid, std::string_view type, std::string_view action, const Value& data) const {
        return post(json::encode(Value::record({{"type", type}, {"action", action}, {"sid", sid}, {"data", data}})));
    }

    void send(const Load& load, int thread) {
        for (int each = 0; !stopping; ++each) {
            const Connection connection(front.port());
            connection.send(load.make(thread, each));
            if (statusOf(connection.answer()) != 0)
                ++loaded;
        }
    }

    /// Sends requests whose heads of 3,000 lines come whole and whose bodies come ten bytes at a time, 15 at once.
    void trickle() {
        const std::string head =
            text::format("POST / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n{}", front.port(),
                         server.key().text(), text::join(std::vector<std::string>(3'000, "X:1"), "\r\n"));
        const std::string body = json::encode(Value::record({{"type", "player"},
                                                             {"action", "get_state"},
                                                             {"sid", "nobodys-session"},
                                                             {"pad", std::string(2'000, 'x')}}));
        const std::string whole = text::format("{}\r\nContent-Length: {}\r\n\r\n", head, body.size());
        while (!stopping) {
            std::vector<std::unique_ptr<Connection>> connections;
            for (int each = 0; each < 15; ++each) {
                connections.push_back(std::make_unique<Connection>(front.port()));
                connections.back()->send(whole);
            }
            for (std::size_t at = 0; at < body.size() && !stopping; at += 10) {
                for (const auto& connection : connections)
                    connection->send(std::string_view(body).substr(at, 10));
                std::this_thread::sleep_for(1ms);
            }
            for (const auto& connection : connections)
                if (statusOf(connection->answer()) != 0)
                    ++loaded;
        }
    }

    /// The median time that the player's device takes to log in, with the key, as the game does at each start.
    Millis medianLogin(const Load& load, bool trickling = false) {
        stopping = false;
        loaded = 0;
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(load.threads) + (trickling ? 4 : 0));
        for (int each = 0; each < load.threads; ++each)
            threads.emplace_back([this, &load, each] { send(load, each); });
        for (int each = 0; trickling && each < 4; ++each)
            threads.emplace_back([this] { trickle(); });
        const std::vector<Millis> times = timeLogins(
            front.port(), post(R"({"action":"login","id":"players-device","data":{"secret":"device-secret"}})", true),
            loaded, threads.size());
        stopping = true;
        for (std::thread& each : threads)
            each.join();
        const Millis median = times[times.size() / 2];
        std::cout << text::format(
            "A login with {}: median {:.1f} ms, longest {:.1f} ms, of {}; {} requests of the load\n", load.what,
            median.count(), times.back().count(), times.size(), loaded.load());
        EXPECT_GE(loaded, 2 * static_cast<int>(threads.size())) << load.what;
        return median;
    }

    std::atomic<std::int64_t> looks = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> loaded = 0;
    const TemporaryFolder saves;
    sandbox::LocalServer server{
        {.package = TestGame::withSamples().packageRoot, .saves = saves.path(), .clock = [this] {
             return 1'800'000'000 + 24 * 3'600 * static_cast<double>(looks++);
         }}};
    sandbox::HttpFront front{server};
};

// The one test of the key that times: the game logs in at every start, and a login that others hold up keeps the
// player waiting. Measured against the login alone, each load up to three times: a machine busy with other work can
// hold up one run, while a login that the load itself holds up is held up in every run.
TEST_F(UnkeyedFlood, ANormalLoginStaysWithinTwiceItsTimeAloneWhateverOthersSend) {
    std::vector<std::string> sessions;
    sessions.reserve(16);
    for (int each = 0; each < 16; ++each)
        sessions.push_back(sessionOf(text::format("attackers-device-{}", each)));
    const auto at = [&sessions](int thread) { return sessions[static_cast<std::size_t>(thread) % sessions.size()]; };
    // Identities that are there to be looked up, each asked for many times over.
    Value ids = Value::list();
    for (int each = 0; each < 500; ++each)
        ids.push(sandbox::Accounts::identityOf(text::format("attackers-device-{}", each % 16)));
    // Made here once: the threads that send them must share no value.
    std::vector<std::string> asking;
    asking.reserve(16);
    for (int thread = 0; thread < 16; ++thread)
        asking.push_back(message(at(thread), "vnode_identity", "identities", Value::record({{"data", ids}})));
    const Millis alone = medianLogin({"nothing else"});
    const Millis bound = std::max(kShortestBound, 2 * alone);
    const auto fastestOfThree = [this, bound](const Load& load, bool trickling = false) {
        Millis fastest = medianLogin(load, trickling);
        for (int again = 1; again < 3 && fastest >= bound; ++again)
            fastest = std::min(fastest, medianLogin(load, trickling));
        return fastest;
    };
    const Load loads[] = {
        {"4 threads of new devices", 4,
         [this](int thread, int each) {
             return post(json::encode(Value::record({{"action", "login"},
                                                     {"id", text::format("made-up-{}-{}", thread, each)},
                                                     {"data", Value::record({{"secret", "s"}})}})));
         }},
        {"16 threads asking for 500 identities", 16,
         [&asking](int thread, int) { return asking[static_cast<std::size_t>(thread)]; }},
        {"8 threads missing an address's password", 8,
         [&](int thread, int each) {
             return message(at(thread), "vnode_identity", "login_with",
                            Value::record({{"email", text::format("nobody-{}-{}@example.org", thread, each)},
                                           {"secret", std::string(32, 'a')}}));
         }},
    };
    for (const Load& load : loads)
        EXPECT_LT(fastestOfThree(load).count(), bound.count())
            << load.what << ", against " << alone.count() << " ms alone";
    // With the key, as the player's own game would if its network cut its requests up: each head is read once.
    EXPECT_LT(fastestOfThree({"60 connections of 3,000-line heads with bodies in pieces"}, true).count(), bound.count())
        << "against " << alone.count() << " ms alone";
}

} // namespace
} // namespace zanderly
