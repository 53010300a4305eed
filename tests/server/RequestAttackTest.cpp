#include "FrontConnection.h"
#include "PlayerServer.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/server/Routes.h"
#include "sandbox/store/StoreKeys.h"
#include "shell/logging/Logger.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly {
namespace {

using namespace std::chrono_literals;
using sandbox::StoreKeys;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kDevice = "players-device";
constexpr std::string_view kPayments = "vnode_payments";
constexpr std::string_view kDaily = "daily_rewards";
constexpr double kHour = 3'600;
constexpr double kDay = 24 * kHour;
/// The front gives a request this long to arrive.
constexpr auto kPatience = 2s;
/// A login that stalled answers held it up for 30 s and more; an unhindered one comes well within this, however busy
/// the machine, though the front first works through the requests that came before it.
constexpr auto kLoginPatience = 10s;

std::string nested(std::string_view open, std::string_view close, int depth) {
    std::string text;
    for (int each = 0; each < depth; ++each)
        text += open;
    for (int each = 0; each < depth; ++each)
        text += close;
    return text;
}

/// A receipt sealed as the store seals one.
std::string receiptFor(const StoreKeys& keys, std::string_view product, std::string_view order) {
    const std::string purchase =
        json::encode(Value::record({{"product", product}, {"order", order}, {"player", kDevice}}));
    const Value sealed = Value::record({{"purchase", purchase}, {"signature", crypto::toBase64(keys.sign(purchase))}});
    return crypto::toBase64(asBytes(json::encode(sealed)));
}

/// The local server behind its front, with the player logged in. The platform is up, since the store's key goes to
/// the client sealed with the application's id.
class RequestAttack : public PlatformTest {
protected:
    RequestAttack() : sid(session()) {}

    std::string session() {
        const std::string body =
            player.server()
                .post(json::encode(Value::record(
                    {{"action", "login"}, {"id", kDevice}, {"data", Value::record({{"secret", "device-secret"}})}})))
                .body;
        return json::decode(text::split(body, "\r\n").at(0))["data"]["session_id"].textOr();
    }

    /// The key's line, as the game's client sends it.
    std::string key() const { return text::format("Authorization: Bearer {}\r\n", player.server().key().text()); }
    /// The lines that name the server and carry its key, as the game's client sends them.
    std::string host() const { return key() + text::format("Host: 127.0.0.1:{}\r\n", front.port()); }

    /// A POST as the client makes it, with the host line and any other headers given in place of its own.
    std::string post(std::string_view body, std::string_view headers = {}) const {
        return text::format("POST / HTTP/1.1\r\n{}Content-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: {}\r\n\r\n{}",
                            headers.empty() ? host() : std::string(headers), body.size(), body);
    }

    std::string ask(std::string_view request) const {
        const Connection connection(front.port());
        connection.send(request);
        return connection.answer();
    }

    /// Every row of every table, and the daily chains' files, as text.
    std::string records() const {
        std::string all;
        const std::unique_ptr<sandbox::Database> db =
            sandbox::Database::openToRead(sandbox::Accounts::databaseFile(saves.path()));
        std::vector<std::string> tables;
        db->forEach("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {},
                    [&tables](sandbox::Statement& row) { tables.push_back(row.text(0)); });
        for (const std::string& table : tables) {
            std::vector<std::string> columns;
            db->forEach("SELECT 'quote(' || name || ')' FROM pragma_table_info(?)", {table},
                        [&columns](sandbox::Statement& row) { columns.push_back(row.text(0)); });
            all += table + ":\n";
            db->forEach(text::format("SELECT {} FROM {} ORDER BY rowid", text::join(columns, " || ',' || "), table), {},
                        [&all](sandbox::Statement& row) { all += row.text(0) + "\n"; });
        }
        const std::filesystem::path chains = saves.path() / "daily_rewards";
        if (std::filesystem::exists(chains))
            for (const auto& file : std::filesystem::directory_iterator(chains)) {
                std::ifstream in(file.path());
                all += file.path().filename().string() + ": " + std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    }

    std::string message(std::string_view type, std::string_view action, const Value& data) const {
        return json::encode(Value::record({{"type", type}, {"action", action}, {"sid", sid}, {"data", data}}));
    }

    const StoreKeys keys;
    const TemporaryFolder saves;
    PlayerServer player{saves.path(), "starter", keys.publicKey()};
    sandbox::HttpFront front{player.server(), 0, kPatience};
    /// The player's own.
    const std::string sid;
};

// Each attack is one request over the socket. It must get its answer, and leave every record as it was.
TEST_F(RequestAttack, EachIsRefusedAndChangesNothing) {
    const std::string login = json::encode(Value::record(
        {{"action", "login"}, {"id", "attackers-device"}, {"data", Value::record({{"secret", "attackers-secret"}})}}));
    const std::string state = message("player", "get_state", Value::record());
    const std::string longText = message("player", "set", Value::record({{"name", std::string(100'000, 'x')}}));
    const std::string manyValues = message(
        "player", "set",
        Value::record({{"names", json::decode("[" + text::join(std::vector<std::string>(60'000, "0"), ",") + "]")}}));
    const struct {
        std::string_view what;
        std::string request;
        int status;
    } attacks[] = {
        {"a login under another host", post(login, key() + "Host: zanderly.example:80\r\n"), 403},
        {"a login under the server's address on another port", post(login, key() + "Host: 127.0.0.1\r\n"), 403},
        {"a login with no host", post(login, key() + "Accept: */*\r\n"), 403},
        {"a login with two hosts", post(login, host() + text::format("Host: 127.0.0.1:{}\r\n", front.port())), 403},
        {"a message from a web page", post(state, host() + "Origin: https://pages.example\r\n"), 403},
        {"a message from a page without an origin of its own", post(state, host() + "Origin: null\r\n"), 403},
        {"a login of a length of -5", text::format("POST / HTTP/1.1\r\n{}Content-Length: -5\r\n\r\n{}", host(), login),
         400},
        {"a login of a length of 20 digits",
         text::format("POST / HTTP/1.1\r\n{}Content-Length: 00000000000000000120\r\n\r\n{}", host(), login), 400},
        {"a login of two lengths",
         text::format("POST / HTTP/1.1\r\n{0}Content-Length: {1}\r\nContent-Length: {1}\r\n\r\n{2}", host(),
                      login.size(), login),
         400},
        {"a login in chunks",
         text::format("POST / HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", host(),
                      login.size(), login),
         411},
        {"a body of 60 MB", text::format("POST / HTTP/1.1\r\n{}Content-Length: 62914560\r\n\r\n[[[[", host()), 413},
        {"a head that never ends", "POST / HTTP/1.1\r\n" + host() + "X: " + std::string(20'000, 'x'), 431},
        {"a login in lists nested 129 deep",
         post(text::format(R"({{"action":"login","id":"attackers-device","data":{{"secret":"s","x":{}}}}})",
                           nested("[", "]", 127))),
         400},
        {"a login in records nested 129 deep",
         post(text::format(R"({{"action":"login","id":"attackers-device","data":{{"secret":"s","x":{}}}}})",
                           text::replaceAll(nested("{\"a\":", "}", 127), "{\"a\":}", "{}"))),
         400},
        {"a text of 100 KB", post(longText), 400},
        {"60,000 values", post(manyValues), 400},
        {"a file beside the content", text::format("GET /content/../splash_zd.png HTTP/1.1\r\n{}\r\n", host()), 404},
        {"a file beside the content, escaped",
         text::format("GET /content/%2e%2e/splash_zd.png HTTP/1.1\r\n{}\r\n", host()), 404},
        {"a file beside the content, in a longer way",
         text::format("GET /content/./../content/../splash_zd.png HTTP/1.1\r\n{}\r\n", host()), 404},
    };
    for (const auto& attack : attacks) {
        const std::string before = records();
        const std::uint64_t heard = player.server().requestCount();
        const std::string answer = ask(attack.request);
        EXPECT_EQ(statusOf(answer), attack.status) << attack.what << ":\n" << answer.substr(0, 300);
        EXPECT_THAT(answer, Not(HasSubstr("constraint"))) << attack.what;
        EXPECT_TRUE(records() == before) << attack.what << " changed the records";
        EXPECT_EQ(player.server().requestCount(), heard) << attack.what;
    }
    // The client's own requests still pass, and a file of the content is served.
    EXPECT_EQ(statusOf(ask(post(state))), 200);
    EXPECT_EQ(statusOf(ask(post(state, host() + "Origin: http://127.0.0.1:" + std::to_string(front.port()) + "\r\n"))),
              200);
    EXPECT_EQ(statusOf(ask(text::format("GET /content/content.config.md5 HTTP/1.1\r\n{}\r\n", host()))), 200);
    EXPECT_EQ(statusOf(ask(text::format("GET /splash_zd.png HTTP/1.1\r\n{}\r\n", host()))), 404);
    // A login that nests as deep as the limit lets it.
    for (const std::string_view open : {"[", "{\"a\":"}) {
        const std::string inner =
            text::replaceAll(nested(open, open == "[" ? "]" : "}", 126), std::string(open) + "}", "{\"b\":1}");
        EXPECT_EQ(
            statusOf(ask(post(text::format(R"({{"action":"login","id":"deep-device","data":{{"secret":"s","x":{}}}}})",
                                           text::replaceAll(inner, "[]", "[1]"))))),
            200)
            << open;
    }
}

TEST_F(RequestAttack, ADeviceNamedAsAnotherAccountsIdLogsInAndTakesNothingOfIt) {
    ASSERT_TRUE(player.logIn(std::string(kDevice)));
    const std::string owner = player.identity()["id"].textOr();
    // The id that a new device's account is going to be known by, taken first as a device of its own.
    const std::string later = sandbox::Accounts::identityOf("later-device");
    for (const std::string& device : {owner, std::string(kDevice), later, std::string("later-device")}) {
        const std::string answer = ask(post(json::encode(Value::record(
            {{"action", "login"}, {"id", device}, {"data", Value::record({{"secret", "another-secret"}})}}))));
        EXPECT_THAT(answer, Not(HasSubstr("constraint"))) << device;
        // The player's own device keeps its secret; any other device is new, and gets an account of its own.
        EXPECT_EQ(statusOf(answer), 200) << device << ":\n" << answer.substr(0, 300);
        EXPECT_THAT(bodyOf(answer), HasSubstr(device == kDevice ? "invalid_authentication" : "session_inited"))
            << device;
    }
    ASSERT_TRUE(player.logIn(std::string(kDevice)));
    EXPECT_EQ(player.identity()["id"], owner);
}

TEST_F(RequestAttack, ConnectionsThatSendNothingOrByteByByteKeepNoLoginWaiting) {
    std::vector<std::unique_ptr<Connection>> idle;
    idle.reserve(300);
    for (int each = 0; each < 300; ++each)
        idle.push_back(std::make_unique<Connection>(front.port()));
    std::vector<std::unique_ptr<Connection>> slow;
    slow.reserve(16);
    const std::string request = post(R"({"action":"login","id":"slow-device","data":{"secret":"s"}})");
    for (int each = 0; each < 16; ++each)
        slow.push_back(std::make_unique<Connection>(front.port()));
    std::size_t sent = 0;
    // The login goes out once the slow ones have started, and is answered while they are still far from done.
    for (; sent < 3; ++sent) {
        for (const auto& connection : slow)
            connection->send(request.substr(sent, 1));
        std::this_thread::sleep_for(100ms);
    }
    const Connection login(front.port());
    login.send(post(R"({"action":"login","id":"players-device","data":{"secret":"device-secret"}})"));
    const std::string answer = login.answer(kPatience / 2);
    EXPECT_EQ(statusOf(answer), 200);
    EXPECT_THAT(bodyOf(answer), HasSubstr("session_inited"));
    for (const auto& connection : slow)
        EXPECT_FALSE(connection->closedByServer());
    // A request that is not whole in its time is ended, however busily it trickles in.
    const auto until = std::chrono::steady_clock::now() + kPatience + 1s;
    for (; std::chrono::steady_clock::now() < until && sent < request.size(); ++sent) {
        for (const auto& connection : slow)
            connection->send(request.substr(sent, 1));
        std::this_thread::sleep_for(200ms);
    }
    for (const auto& connection : slow)
        EXPECT_EQ(statusOf(connection->answer(1s)), 408);
    EXPECT_TRUE(idle.front()->closedByServer() || statusOf(idle.front()->answer(1s)) == 408);
}

TEST_F(RequestAttack, PollsOfManySessionsKeepNoLoginWaiting) {
    // Sessions are free to any program: each new device gets one.
    std::vector<std::unique_ptr<Connection>> polls;
    for (int each = 0; each < 24; ++each) {
        const std::string body = player.server()
                                     .post(json::encode(Value::record({{"action", "login"},
                                                                       {"id", text::format("polling-device-{}", each)},
                                                                       {"data", Value::record({{"secret", "s"}})}})))
                                     .body;
        const std::string polling = json::decode(text::split(body, "\r\n").at(0))["data"]["session_id"].textOr();
        polls.push_back(std::make_unique<Connection>(front.port()));
        polls.back()->send(post(json::encode(Value::record(
            {{"type", "long_poll"}, {"action", "long_poll"}, {"sid", polling}, {"data", Value::record()}}))));
    }
    std::this_thread::sleep_for(200ms);
    const Connection login(front.port());
    login.send(post(R"({"action":"login","id":"players-device","data":{"secret":"device-secret"}})"));
    const std::string answer = login.answer(kLoginPatience);
    ASSERT_EQ(statusOf(answer), 200);
    EXPECT_THAT(bodyOf(answer), HasSubstr("session_inited"));
    // The polls let go to make room were answered with nothing, as a poll with nothing to push is, and the player's
    // own poll is held until there is something for it.
    const Value inited = json::decode(text::split(bodyOf(answer), "\r\n").at(0))["data"];
    const std::string own = json::encode(Value::record(
        {{"type", "long_poll"}, {"action", "long_poll"}, {"sid", inited["session_id"]}, {"data", Value::record()}}));
    const Connection playersPoll(front.port());
    playersPoll.send(post(own));
    std::this_thread::sleep_for(100ms);
    player.server().push("alerts_update", Value::record({{"virtual", true}}));
    EXPECT_THAT(bodyOf(playersPoll.answer(kPatience / 2)), HasSubstr("alerts_update"));
    int emptied = 0;
    for (const auto& each : polls)
        emptied += statusOf(each->answer(50ms)) == 200 ? 1 : 0;
    EXPECT_GT(emptied, 0);
}

TEST_F(RequestAttack, AnswersThatNobodyReadsKeepNoLoginWaiting) {
    // The largest file that the server has, asked for by programs that read none of it.
    std::vector<std::unique_ptr<Connection>> readers;
    for (int each = 0; each < 20; ++each) {
        readers.push_back(std::make_unique<Connection>(front.port(), 4096));
        readers.back()->send(text::format("GET /assets/any/0.zip HTTP/1.1\r\n{}\r\n", host()));
    }
    std::this_thread::sleep_for(500ms);
    const Connection login(front.port());
    login.send(post(R"({"action":"login","id":"players-device","data":{"secret":"device-secret"}})"));
    const std::string answer = login.answer(kLoginPatience);
    EXPECT_EQ(statusOf(answer), 200);
    EXPECT_THAT(bodyOf(answer), HasSubstr("session_inited"));
    // A reader that takes its answer up gets it whole.
    const std::string file = ask(text::format("GET /assets/any/0.zip HTTP/1.1\r\n{}\r\n", host()));
    EXPECT_EQ(statusOf(file), 200);
    EXPECT_EQ(bodyOf(file).size(),
              std::filesystem::file_size(std::filesystem::path(ZANDERLY_SERVER_DIR) / "assets/0.zip"));
}

// A program asks for the largest file again and again and takes none of it up; the player's download, read as a slow
// network reads it, keeps its place however many of those wait beside it.
TEST_F(RequestAttack, AReaderThatReadsIsNeverAbandonedForReadersThatDoNot) {
    const std::string download = text::format("GET /assets/any/0.zip HTTP/1.1\r\n{}\r\n", host());
    std::atomic<bool> stopping = false;
    std::vector<std::thread> stalling;
    stalling.reserve(6);
    for (int each = 0; each < 6; ++each)
        stalling.emplace_back([&] {
            while (!stopping) {
                const Connection idle(front.port(), 4096);
                idle.send(download);
                std::this_thread::sleep_for(50ms);
            }
        });
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(ZANDERLY_SERVER_DIR) / "assets/0.zip");
    for (int round = 0; round < 2; ++round) {
        const Connection reader(front.port(), 65536);
        reader.send(download);
        std::string answer;
        for (std::string piece; !(piece = reader.take(65536)).empty();) {
            answer += piece;
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(statusOf(answer), 200) << round;
        EXPECT_EQ(bodyOf(answer).size(), size) << round;
    }
    stopping = true;
    for (std::thread& each : stalling)
        each.join();
}

TEST_F(RequestAttack, ManyRangesOfAFileGetItWholeAndOnce) {
    const std::filesystem::path pack = std::filesystem::path(ZANDERLY_SERVER_DIR) / "assets/0.zip";
    const std::uintmax_t size = std::filesystem::file_size(pack);
    const auto askRanges = [&](std::string_view ranges) {
        return ask(text::format("GET /assets/any/0.zip HTTP/1.1\r\n{}Range: bytes={}\r\n\r\n", host(), ranges));
    };
    // Each range the whole pack, as many as a head has room for; answered range by range, the pack was held in
    // memory once for each.
    const std::string many = askRanges(text::join(std::vector<std::string>(40, "0-"), ","));
    EXPECT_EQ(statusOf(many), 200) << headOf(many);
    EXPECT_EQ(bodyOf(many).size(), size) << headOf(many);
    EXPECT_THAT(headOf(many), Not(HasSubstr("multipart")));
    // Ranges apart by commas and spaces, as the library reads them.
    const std::string spaced = askRanges("0-9, 10-19,\t20-29");
    EXPECT_EQ(statusOf(spaced), 200) << headOf(spaced);
    EXPECT_EQ(bodyOf(spaced).size(), size);
    // One range is what a download that starts again asks for, and gets.
    const std::string rest = askRanges(text::format("{}-", size - 1000));
    EXPECT_EQ(statusOf(rest), 206) << headOf(rest);
    std::ifstream in(pack, std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(bodyOf(rest) == whole.substr(size - 1000)) << bodyOf(rest).size();
    const std::string piece = askRanges("100-199");
    EXPECT_EQ(statusOf(piece), 206) << headOf(piece);
    EXPECT_TRUE(bodyOf(piece) == whole.substr(100, 100)) << bodyOf(piece).size();
}

// Each head could be read one way by the gate and another by the HTTP library behind it, which would then act on what
// the gate never saw: ranges that it had not counted, a length that it had not checked.
TEST_F(RequestAttack, AHeadThatCouldBeReadTwoWaysIsRefused) {
    const std::string login = R"({"action":"login","id":"attackers-device","data":{"secret":"s"}})";
    const std::string forty = text::join(std::vector<std::string>(40, "0-"), ",");
    const std::string get = "GET /assets/any/0.zip HTTP/1.1\r\n";
    const struct {
        std::string_view what;
        std::string request;
    } kHeads[] = {
        {"40 ranges behind a bare line feed", get + host() + "X-Padding: 1\nRange: bytes=" + forty + "\r\n\r\n"},
        {"a range past the end behind a bare line feed",
         get + host() + "X-Padding: 1\nRange: bytes=99999999999-\r\n\r\n"},
        {"a bare carriage return", get + host() + "X-Padding: 1\rRange: bytes=" + forty + "\r\n\r\n"},
        {"a head that ends in bare line feeds", get + host() + "\n\n"},
        {"a range folded onto the line before", get + host() + "X-Padding: 1\r\n Range: bytes=" + forty + "\r\n\r\n"},
        {"40 ranges apart by %2C", get + host() + "Range: bytes=" + text::replaceAll(forty, ",", "%2C") + "\r\n\r\n"},
        {"40 ranges apart by %2c", get + host() + "Range: bytes=" + text::replaceAll(forty, ",", "%2c") + "\r\n\r\n"},
        {"two ranges", get + host() + "Range: bytes=0-9\r\nRange: bytes=10-19\r\n\r\n"},
        {"a range the library reads otherwise", get + host() + "Range: bytes=0-9 ,10-19\r\n\r\n"},
        {"a name with a space before its colon", get + host() + "Range : bytes=" + forty + "\r\n\r\n"},
        {"a length in percent signs",
         text::format("POST / HTTP/1.1\r\n{}Content-Length: %3{}\r\n\r\n{}", host(), login.size() % 10, login)},
        {"an encoding in percent signs",
         text::format("POST / HTTP/1.1\r\n{}Transfer-Encoding: %63hunked\r\nContent-Length: {}\r\n\r\n{}", host(),
                      login.size(), login)},
        {"two encodings",
         text::format("POST / HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
                      host())},
        {"a control in a value", get + host() + "X-Padding: a\x1b[8mb\r\n\r\n"},
        {"a nul in a value", get + host() + std::string("X-Padding: a\0b\r\n\r\n", 18)},
        {"a control in the request line", "GET /assets/any/0.zip\x7f HTTP/1.1\r\n" + host() + "\r\n"},
    };
    for (const auto& each : kHeads) {
        const std::string before = records();
        const std::string answer = ask(each.request);
        EXPECT_EQ(statusOf(answer), 400) << each.what << ":\n" << headOf(answer);
        EXPECT_LT(answer.size(), 1000U) << each.what;
        EXPECT_TRUE(records() == before) << each.what;
    }
}

// The game's client never sends its head in pieces, but a slow network may cut it anywhere: it is read as a whole.
TEST_F(RequestAttack, AHeadAndBodyInPiecesAreReadAsOne) {
    const std::string request =
        post(R"({"action":"login","id":"players-device","data":{"secret":"device-secret"}})",
             host() + text::join(std::vector<std::string>(500, "X-Padding: 1"), "\r\n") + "\r\n");
    for (const std::size_t piece : {std::size_t{1}, std::size_t{10}, std::size_t{777}}) {
        const Connection connection(front.port());
        for (std::size_t at = 0; at < request.size(); at += piece)
            connection.send(std::string_view(request).substr(at, piece));
        const std::string answer = connection.answer();
        EXPECT_EQ(statusOf(answer), 200) << piece;
        EXPECT_THAT(bodyOf(answer), HasSubstr("session_inited")) << piece;
    }
}

TEST_F(RequestAttack, ARangeBeyondTheEndOfAFileIsRefusedOrEndsWithIt) {
    const std::filesystem::path pack = std::filesystem::path(ZANDERLY_SERVER_DIR) / "assets/0.zip";
    const std::uintmax_t size = std::filesystem::file_size(pack);
    const struct {
        std::string range;
        int status;
        std::uintmax_t length;
        std::string contentRange;
    } kRanges[] = {
        // A download that starts again after the pack on the server has shrunk.
        {text::format("{}-", size + 1000), 416, 0, text::format("bytes */{}", size)},
        {text::format("{}-{}", size, size + 10), 416, 0, text::format("bytes */{}", size)},
        {"-0", 416, 0, text::format("bytes */{}", size)},
        {text::format("{}-{}", size - 7, size + 93), 206, 7, text::format("bytes {}-{}/{}", size - 7, size - 1, size)},
        {text::format("-{}", size + 5), 206, size, text::format("bytes 0-{}/{}", size - 1, size)},
    };
    for (const auto& each : kRanges) {
        const std::string answer =
            ask(text::format("GET /assets/any/0.zip HTTP/1.1\r\n{}Range: bytes={}\r\n\r\n", host(), each.range));
        EXPECT_EQ(statusOf(answer), each.status) << each.range << ":\n" << headOf(answer);
        EXPECT_EQ(bodyOf(answer).size(), each.length) << each.range;
        EXPECT_THAT(headOf(answer), HasSubstr("Content-Range: " + each.contentRange)) << each.range;
        EXPECT_THAT(headOf(answer), HasSubstr(text::format("Content-Length: {}\r\n", each.length))) << each.range;
    }
}

/// The server behind its front, on a clock that runs a day on at each look: no wait after wrong guesses then holds back
/// the guessers below, who cost what guessers from ever new devices would, the hashing of every guess.
class BusyServer : public testing::Test {
protected:
    /// What a normal login may take, in the median, whatever else the server is asked meanwhile.
    static constexpr Millis kQuickLogin{100};

    /// A stream of requests, one at a time, each on a connection of its own.
    struct Load {
        std::string_view what;
        int guessers = 0;
        int downloaders = 0;
    };

    std::string request(std::string_view body) const {
        return text::format("POST / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n"
                            "Content-Length: {}\r\n\r\n{}",
                            front.port(), server.key().text(), body.size(), body);
    }

    std::string sessionOf(const std::string& device) {
        const std::string body =
            server
                .post(json::encode(
                    Value::record({{"action", "login"}, {"id", device}, {"data", Value::record({{"secret", "s"}})}})))
                .body;
        return json::decode(text::split(body, "\r\n").at(0))["data"]["session_id"].textOr();
    }

    /// Logins to addresses that nobody has, which cost the server as much as a wrong password of one that exists.
    void guess(int guesser, const std::string& sid) {
        for (int each = 0; !stopping; ++each) {
            const Value data = Value::record(
                {{"email", text::format("nobody-{}-{}@example.org", guesser, each)}, {"secret", std::string(32, 'a')}});
            const Connection connection(front.port());
            connection.send(request(json::encode(
                Value::record({{"type", "vnode_identity"}, {"action", "login_with"}, {"sid", sid}, {"data", data}}))));
            if (bodyOf(connection.answer()).find("invalid_secret") != std::string::npos)
                ++loaded;
        }
    }

    void download() {
        while (!stopping) {
            const Connection connection(front.port());
            connection.send(
                text::format("GET /assets/any/0.zip HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer "
                             "{}\r\n\r\n",
                             front.port(), server.key().text()));
            connection.drain();
            ++loaded;
        }
    }

    /// The median time that the player's device takes to log in, as the game does at each start, under the load.
    Millis medianLogin(const Load& load) {
        stopping = false;
        loaded = 0;
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(load.guessers) + static_cast<std::size_t>(load.downloaders));
        while (std::cmp_less(guessers.size(), load.guessers))
            guessers.push_back(sessionOf(text::format("guessers-device-{}", guessers.size())));
        for (int each = 0; each < load.guessers; ++each)
            threads.emplace_back([this, each] { guess(each, guessers[static_cast<std::size_t>(each)]); });
        for (int each = 0; each < load.downloaders; ++each)
            threads.emplace_back([this] { download(); });
        const std::vector<Millis> times = timeLogins(
            front.port(), request(R"({"action":"login","id":"players-device","data":{"secret":"device-secret"}})"),
            loaded, threads.size());
        stopping = true;
        for (std::thread& each : threads)
            each.join();
        const Millis median = times[times.size() / 2];
        std::cout << text::format(
            "A login with {}: median {:.1f} ms, longest {:.1f} ms, of {}; {} requests of the load\n", load.what,
            median.count(), times.back().count(), times.size(), loaded.load());
        // The load was what it says, and not refused unheard.
        EXPECT_GE(loaded, 2 * (load.guessers + load.downloaders)) << load.what;
        return median;
    }

    std::atomic<std::int64_t> looks = 0;
    std::atomic<bool> stopping = false;
    /// The sessions of the guessers.
    std::vector<std::string> guessers;
    /// Requests of the load answered as it asked.
    std::atomic<int> loaded = 0;
    const TemporaryFolder saves;
    sandbox::LocalServer server{
        {.package = TestGame::withSamples().packageRoot, .saves = saves.path(), .clock = [this] {
             return 1'800'000'000 + 24 * kHour * static_cast<double>(looks++);
         }}};
    sandbox::HttpFront front{server};
};

// The one test that times: the game logs in at every start, and a login that others hold up keeps the player waiting.
TEST_F(BusyServer, ANormalLoginStaysQuickWhileOthersMakeTheServerHashOrSendItsLargestFile) {
    const Millis alone = medianLogin({"nothing else"});
    // On a machine that is busy with more than this, a login alone is slow already.
    const Millis bound = std::max(kQuickLogin, 4 * alone);
    for (const Load& load : {Load{"4 guessing connections", 4}, Load{"16 guessing connections", 16},
                             Load{"8 threads downloading the asset pack", 0, 8}})
        EXPECT_LT(medianLogin(load).count(), bound.count())
            << load.what << ", against " << alone.count() << " ms alone";
}

/// Where its lines were logged from.
struct ThreadsOfLines : shell::ILogger {
    void log(shell::LogLevel, const std::string&) override {
        const std::lock_guard lock(mutex);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

TEST_F(RequestAttack, TheServersThreadsLeaveTheGamesLogAlone) {
    // The game's loggers draw on its screen and belong to its thread.
    const Ref<ThreadsOfLines> lines = make<ThreadsOfLines>();
    shell::Logger::addLogger(lines);
    for (const Value& step : {Value::record({{"chain_id", 5}, {"step_num", 1}}),
                              Value::record({{"chain_id", "intro"}, {"step_num", "many"}})})
        EXPECT_EQ(statusOf(ask(post(message("tutorial", "complete_step", step)))), 200) << json::encode(step);
    shell::Logger::removeLoggerByType<ThreadsOfLines>();
    for (const std::thread::id thread : lines->threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

class RewardAttack : public PlatformTest {
protected:
    RewardAttack() { EXPECT_TRUE(player.logIn(std::string(kDevice))); }

    /// The status of the answer, and its lines by action.
    std::pair<int, Value> post(std::string_view type, std::string_view action, const Value& data) {
        const Value login = Value::record(
            {{"action", "login"}, {"id", kDevice}, {"data", Value::record({{"secret", "device-secret"}})}});
        const std::string sid =
            json::decode(
                text::split(player.server().post(json::encode(login)).body, "\r\n").at(0))["data"]["session_id"]
                .textOr();
        const sandbox::LocalServer::Reply reply = player.server().post(
            json::encode(Value::record({{"type", type}, {"action", action}, {"sid", sid}, {"data", data}})));
        Value lines = Value::record();
        for (const std::string& line : text::split(reply.body, "\r\n"))
            if (!line.empty())
                lines.set(json::decode(line)["action"].textOr(), json::decode(line)["data"]);
        return {reply.status, lines};
    }

    std::string chains() const {
        std::string all;
        const std::filesystem::path folder = saves.path() / "daily_rewards";
        if (std::filesystem::exists(folder))
            for (const auto& file : std::filesystem::directory_iterator(folder)) {
                std::ifstream in(file.path());
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    }

    std::int64_t rows(std::string_view table) const {
        return std::get<std::int64_t>(sandbox::Database::openToRead(sandbox::Accounts::databaseFile(saves.path()))
                                          ->scalar(text::format("SELECT count(*) FROM {}", table))
                                          .value());
    }

    const StoreKeys keys;
    const TemporaryFolder saves;
    PlayerServer player{saves.path(), "starter", keys.publicKey()};
};

TEST_F(RewardAttack, AnOffsetOutsideTheWorldsTimeZonesIsRefused) {
    player.send(std::string(kDaily), "daily_rewards_update", Value::record({{"timezone_offset", 0}}));
    const std::string before = chains();
    const Value offsets[] = {Value(-40 * kDay),  Value(-15 * kHour), Value(12 * kHour + 1),
                             Value(40 * kDay),   Value("-3600"),     Value(),
                             Value(std::nan(""))};
    for (const std::string_view action : {"daily_rewards_update", "daily_rewards_restore", "daily_rewards_reset"})
        for (const Value& offset : offsets) {
            const Value data = Value::record({{"type", "daily_rewards"}});
            if (!offset.isUndefined())
                data.set("timezone_offset", offset);
            EXPECT_EQ(post(kDaily, action, data).first, 400) << action << " at " << json::encode(data);
            EXPECT_EQ(chains(), before) << action << " at " << json::encode(data);
        }
}

TEST_F(RewardAttack, NoOffsetPaysADayTwice) {
    // Every offset of the world's time zones, hour by hour from the west's to the east's and back, at one moment.
    std::int32_t steps = 0;
    const auto sweep = [&] {
        for (int round = 0; round < 2; ++round)
            for (double hours = 12; hours >= -14; --hours) {
                const double offset = (round == 0 ? hours : -2 - hours) * kHour;
                steps = post(kDaily, "daily_rewards_update", Value::record({{"timezone_offset", offset}}))
                            .second["daily_rewards_update"][kDaily]["current_step"]
                            .toInt32();
                for (const std::string_view again : {"daily_rewards_restore", "daily_rewards_reset"})
                    EXPECT_EQ(
                        post(kDaily, again, Value::record({{"type", "daily_rewards"}, {"timezone_offset", offset}}))
                            .first,
                        200);
            }
    };
    sweep();
    // The moment falls on two dates across the world, the calendar's first and the next.
    EXPECT_LE(steps, 1);
    // A day later, one more.
    player.now += kDay;
    sweep();
    EXPECT_LE(steps, 2);
}

TEST_F(RewardAttack, AStoreItemIsDeliveredOnceForOneGenuineReceipt) {
    const Value unpaid = Value::record({{"item_table", "iap_shop_objects"}, {"item_id", "daily_premium"}});
    const auto [status, answer] = post(kPayments, "purchased", unpaid);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(answer["payment_failed"].isRecord()) << json::encode(answer);
    // The pack named under another table, or none, as a purchase in game currency would be.
    for (const Value& table : {Value("shop_objects"), Value()}) {
        const Value elsewhere = Value::record({{"item_id", "daily_premium"}, {"timezone_offset", 0}});
        if (!table.isUndefined())
            elsewhere.set("item_table", table);
        EXPECT_FALSE(post(kPayments, "purchased", elsewhere).second.has("payment_succeeded"))
            << json::encode(elsewhere);
    }
    EXPECT_THAT(chains(), Not(HasSubstr("daily_premium")));

    const Value paid = unpaid.clone();
    paid.set("receipt", receiptFor(keys, "premium_daily", "order-1"));
    paid.set("timezone_offset", 0);
    EXPECT_EQ(post(kPayments, "purchased", paid).second["payment_succeeded"]["transaction_id"], "order-1");
    const std::string started = chains();
    EXPECT_THAT(started, HasSubstr("daily_premium"));
    // Sent again, as after a kill before the store was told: the store's purchase is consumed and credited once, and
    // the server hands out nothing more.
    for (int again = 0; again < 3; ++again) {
        const Value repeat = post(kPayments, "purchased", paid).second;
        EXPECT_EQ(repeat["payment_succeeded"]["transaction_id"], "order-1");
        EXPECT_EQ(repeat["payment_succeeded"]["delivered_before"], true);
        EXPECT_FALSE(repeat.has("alerts_update"));
    }
    EXPECT_EQ(chains(), started);
    EXPECT_EQ(rows("orders"), 1);
}

TEST_F(RewardAttack, AReceiptWhoseDeliveryWasUndoneHasStartedNothing) {
    const Value paid = Value::record({{"item_table", "iap_shop_objects"},
                                      {"item_id", "daily_premium"},
                                      {"receipt", receiptFor(keys, "premium_daily", "order-1")},
                                      {"timezone_offset", 0}});
    const pid_t child = ::fork();
    if (child == 0) {
        // Killed in the delivery's transaction, after the chain has been started.
        PlayerServer buyer(saves.path(), "starter", keys.publicKey());
        buyer.logIn(std::string(kDevice));
        buyer.server().interfere({.target = "purchased", .crash = true});
        buyer.send(kPayments, "purchased", paid);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(rows("orders"), 0);
    EXPECT_THAT(chains(), Not(HasSubstr("daily_premium"))) << "a chain stands for an order that was undone";
    // Sent again, the receipt is delivered once.
    EXPECT_EQ(post(kPayments, "purchased", paid).second["payment_succeeded"]["transaction_id"], "order-1");
    EXPECT_THAT(chains(), HasSubstr("daily_premium"));
    EXPECT_EQ(rows("orders"), 1);
}

/// A receipt for the bought chain whose delivery committed, and whose process was killed before the chain's file was
/// written.
class KilledAfterDelivery : public RewardAttack {
protected:
    KilledAfterDelivery() {
        const pid_t child = ::fork();
        if (child == 0) {
            PlayerServer buyer(saves.path(), "starter", keys.publicKey());
            buyer.logIn(std::string(kDevice));
            buyer.server().interfere({.target = "purchased", .crashAfterCommit = true});
            buyer.send(kPayments, "purchased", paid);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_EQ(rows("orders"), 1);
        EXPECT_THAT(chains(), Not(HasSubstr("daily_premium"))) << "the kill came after the chain was written";
    }

    /// The chain is started once, whatever comes after.
    void expectStartedOnce() {
        const std::string started = chains();
        EXPECT_THAT(started, HasSubstr("daily_premium"));
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(post(kPayments, "purchased", paid).second["payment_succeeded"]["delivered_before"], true);
            PlayerServer reopened(saves.path(), "starter", keys.publicKey());
        }
        EXPECT_EQ(chains(), started);
    }

    const Value paid = Value::record({{"item_table", "iap_shop_objects"},
                                      {"item_id", "daily_premium"},
                                      {"receipt", receiptFor(keys, "premium_daily", "order-1")},
                                      {"timezone_offset", 0}});
};

TEST_F(KilledAfterDelivery, TheChainStartsWhenTheReceiptComesAgain) {
    // The server that was open throughout, as a second instance over the folder would be.
    EXPECT_EQ(post(kPayments, "purchased", paid).second["payment_succeeded"]["delivered_before"], true);
    expectStartedOnce();
}

TEST_F(KilledAfterDelivery, TheChainStartsWhenTheServerOpens) {
    { PlayerServer reopened(saves.path(), "starter", keys.publicKey()); }
    expectStartedOnce();
    EXPECT_EQ(post(kDaily, "daily_rewards_update", Value::record({{"timezone_offset", 0}}))
                  .second["daily_rewards_update"]["daily_premium"]["current_step"],
              1);
}

// Each names a row of the content, and the server keeps what it names.
TEST_F(RewardAttack, AContentIdIsKeptOnlyShortAndAmongFew) {
    const struct {
        std::string_view type;
        std::string_view action;
        std::string_view field;
    } kept[] = {
        {"player", "collect_invitation_reward", "tier_id"},
        {"animal_article", "unlock", "article_id"},
        {"tutorial", "complete_step", "chain_id"},
    };
    const auto named = [](const auto& each, const std::string& id) {
        return Value::record({{each.field, id}, {"step_num", 1}});
    };
    for (const auto& each : kept)
        player.send(each.type, each.action, named(each, "first"));
    // As many articles as one player may have unlocked.
    for (std::size_t each = 1; each < sandbox::kMostKeptIds; ++each)
        player.send("animal_article", "unlock", Value::record({{"article_id", text::format("article_{}", each)}}));
    const std::string before = json::encode(player.server().village()) + chains();
    const std::int64_t tiers = rows("collected_tiers");
    for (const auto& each : kept)
        EXPECT_EQ(post(each.type, each.action, named(each, std::string(65, 'x'))).first, 400) << each.action;
    EXPECT_EQ(post("animal_article", "unlock", Value::record({{"article_id", "first"}})).first, 200);
    EXPECT_EQ(post("animal_article", "unlock", Value::record({{"article_id", "one_more"}})).first, 400);
    EXPECT_TRUE(json::encode(player.server().village()) + chains() == before) << "the refused ids were kept";
    EXPECT_EQ(rows("collected_tiers"), tiers);
}

TEST_F(RewardAttack, AnInvitationTierIsKeptOnlyAsAShortName) {
    player.send("player", "collect_invitation_reward", Value::record({{"tier_id", "tier_3"}}));
    EXPECT_EQ(rows("collected_tiers"), 1);
    for (int each = 0; each < 3; ++each)
        EXPECT_EQ(post("player", "collect_invitation_reward",
                       Value::record({{"tier_id", std::string(60'000, static_cast<char>('a' + each))}}))
                      .first,
                  400);
    EXPECT_EQ(
        post("player", "collect_invitation_reward", Value::record({{"tier_id", std::string(20 << 20, 'x')}})).first,
        400);
    EXPECT_EQ(rows("collected_tiers"), 1);
}

TEST_F(RewardAttack, TheRecordOfHeardMessagesStaysBounded) {
    const std::string large(60'000, 'x');
    // A report, which the server only hears.
    for (int each = 0; each < 800; ++each)
        player.send("player", "macro_start", Value::record({{"text", large}}));
    const std::size_t kept = player.server().heard("macro_start").size();
    EXPECT_LT(kept * large.size(), std::size_t{40} << 20);
    EXPECT_GT(kept, 100U);
    EXPECT_EQ(player.server().heardCounts()["macro_start"], 800);
}

} // namespace
} // namespace zanderly
