#include "sandbox/server/Database.h"
#include "base/Crypto.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Secrets.h"
#include "support/TemporaryFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly::sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::vector<std::string_view> kNotes = {"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"};

std::int64_t countNotes(Database& db) {
    return std::get<std::int64_t>(*db.scalar("SELECT count(*) FROM notes"));
}

TEST(Database, AKillInsideATransactionLosesWhatWasCommittedAndNothingElse) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "kept.db";
    const pid_t child = ::fork();
    if (child == 0) {
        Database db(file, kNotes);
        db.transaction([&] { db.execute("INSERT INTO notes (body) VALUES (?)", {std::string("committed")}); });
        db.transaction([&] {
            for (int each = 0; each < 500; ++each)
                db.execute("INSERT INTO notes (body) VALUES (?)", {std::string(4000, 'x')});
            ::kill(::getpid(), SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Database db(file, kNotes);
    EXPECT_EQ(db.integrityCheck(), "ok");
    EXPECT_EQ(countNotes(db), 1);
    EXPECT_EQ(db.scalar("SELECT body FROM notes"), Field(std::string("committed")));
}

TEST(Database, AFailedTransactionIsUndoneWhole) {
    const TemporaryFolder folder;
    Database db(folder.path() / "kept.db", kNotes);
    EXPECT_THROW(db.transaction([&] {
        db.execute("INSERT INTO notes (body) VALUES (?)", {std::string("half")});
        db.transaction([&] { db.execute("INSERT INTO notes (body) VALUES (?)", {nullptr}); });
    }),
                 DatabaseError);
    EXPECT_EQ(countNotes(db), 0);
}

TEST(Database, TextIsBoundAsItStandsAndNeverChangesAStatement) {
    const TemporaryFolder folder;
    Database db(folder.path() / "kept.db", kNotes);
    const std::vector<std::string> hostile = {"'); DROP TABLE notes; --", "\" OR 1=1 --", std::string("a\0b", 3), "?",
                                              "é🐶"};
    for (const std::string& body : hostile)
        db.execute("INSERT INTO notes (body) VALUES (?)", {body});
    std::vector<std::string> read;
    db.forEach("SELECT body FROM notes ORDER BY id", {}, [&read](Statement& row) { read.push_back(row.text(0)); });
    EXPECT_EQ(read, hostile);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM notes WHERE body = ?", {hostile[1]}), Field(std::int64_t{1}));
    EXPECT_THROW(db.execute("INSERT INTO notes (body) VALUES (?)", {}), DatabaseError);
}

TEST(Database, MigratesForwardOnceAndRefusesAFileNewerThanItKnows) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "kept.db";
    { Database(file, kNotes).execute("INSERT INTO notes (body) VALUES ('kept')"); }
    std::vector<std::string_view> grown = kNotes;
    grown.push_back("ALTER TABLE notes ADD COLUMN seen INTEGER NOT NULL DEFAULT 0;");
    {
        Database db(file, grown);
        EXPECT_EQ(db.version(), 2);
        EXPECT_EQ(countNotes(db), 1);
    }
    EXPECT_THAT([&] { Database(file, kNotes); },
                testing::ThrowsMessage<DatabaseError>(HasSubstr("newer version (2) than this one knows (1)")));
}

TEST(Secrets, AreKeptSaltedAndSlowAndComparedWhole) {
    const std::string secret = "5f4dcc3b5aa765d61d8327deb882cf99";
    const std::string sealed = secrets::seal(secret, secrets::kChosenRounds);
    EXPECT_THAT(sealed, Not(HasSubstr(secret)));
    EXPECT_THAT(sealed, testing::StartsWith("pbkdf2-sha256$100000$"));
    EXPECT_NE(sealed, secrets::seal(secret, secrets::kChosenRounds));
    EXPECT_TRUE(secrets::matches(sealed, secret));
    for (const std::string& wrong : {std::string(), secret.substr(1), secret + "0", std::string("5f4dcc3b")})
        EXPECT_FALSE(secrets::matches(sealed, wrong)) << wrong;
    for (const std::string& broken : {std::string(), std::string("md5$1$00$00"), std::string("pbkdf2-sha256$0$00$00"),
                                      std::string("pbkdf2-sha256$10$zz$00"), std::string("pbkdf2-sha256$10$00")})
        EXPECT_FALSE(secrets::matches(broken, secret)) << broken;
}

TEST(Secrets, CompareWholeTextsOfAnyContent) {
    const struct {
        std::string one, other;
        bool same;
    } cases[] = {
        {"", "", true},         {"abc", "abc", true}, {"abc", "abd", false},
        {"abc", "abcd", false}, {"abc", "", false},   {std::string("a\0b", 3), std::string("a\0c", 3), false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(secrets::sameText(each.one, each.other), each.same) << each.one << " / " << each.other;
}

TEST(Secrets, TokensAreEightLettersOrDigitsAndUnforeseeable) {
    std::set<std::string> seen;
    std::set<char> used;
    for (int each = 0; each < 2000; ++each) {
        const std::string token = secrets::newToken();
        ASSERT_EQ(token.size(), 8u);
        ASSERT_EQ(token.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << token;
        seen.insert(token);
        used.insert(token.begin(), token.end());
    }
    EXPECT_EQ(seen.size(), 2000u);
    EXPECT_EQ(used.size(), 36u);
}

class AccountsTest : public testing::Test {
protected:
    Accounts accounts(const std::string& village = "starter") {
        return Accounts(platform::Folder(saves.path()), village, R"({"objects": [], "properties": {"level": 1}})",
                        [] { return 1'000'000.0; });
    }

    TemporaryFolder saves;
};

TEST_F(AccountsTest, ADeviceKeepsItsAccountAndVillageAndNeedsItsOwnSecret) {
    Accounts kept = accounts();
    const std::optional<Session> first = kept.logIn("device-1", "secret-1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->identity, Accounts::identityOf("device-1"));
    kept.saveVillage(first->village, R"({"objects": [1], "properties": {"level": 4}})");

    EXPECT_FALSE(kept.logIn("device-1", "secret-2"));
    EXPECT_FALSE(kept.logIn("device-1", ""));
    EXPECT_FALSE(kept.logIn("", "secret-1"));
    const std::optional<Session> again = accounts().logIn("device-1", "secret-1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->account, first->account);
    EXPECT_EQ(again->village, first->village);
    EXPECT_EQ(kept.loadVillage(again->village)["properties"]["level"], 4);
    EXPECT_EQ(kept.database().scalar("SELECT session_count FROM accounts"), Field(std::int64_t{2}));

    const std::optional<Session> other = kept.logIn("device-2", "secret-1");
    ASSERT_TRUE(other);
    EXPECT_NE(other->account, first->account);
    EXPECT_EQ(kept.loadVillage(other->village)["properties"]["level"], 1);
    EXPECT_EQ(kept.database().scalar("SELECT count(*) FROM devices WHERE secret LIKE '%secret-1%'"),
              Field(std::int64_t{0}));
}

TEST_F(AccountsTest, EachSampleStartsAVillageOfItsOwnForTheAccount) {
    const std::optional<Session> starter = accounts().logIn("device", "secret");
    const std::optional<Session> grown = accounts("grown").logIn("device", "secret");
    ASSERT_TRUE(starter && grown);
    EXPECT_EQ(grown->account, starter->account);
    EXPECT_NE(grown->village, starter->village);
    EXPECT_EQ(accounts().logIn("device", "secret")->village, starter->village);
}

TEST_F(AccountsTest, TakesOverTheFilesThatAnOlderServerKept) {
    const platform::Folder folder(saves.path());
    const std::string old = Accounts::identityOf("device");
    folder.writeText(old + "/secret.md5", crypto::md5Hex(asBytes(std::string("device\nsecret"))));
    folder.writeText(old + "/starter.json", R"({"objects": [], "properties": {"level": 7}})");
    EXPECT_FALSE(accounts().logIn("device", "other"));
    const std::optional<Session> session = accounts().logIn("device", "secret");
    ASSERT_TRUE(session);
    EXPECT_EQ(accounts().loadVillage(session->village)["properties"]["level"], 7);
}

} // namespace
} // namespace zanderly::sandbox
