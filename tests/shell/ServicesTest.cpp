/*
 * These tests cover the small services that the shell leans on: random draws, clock, options,
 * logging, stored files, records and native dialogs. Many reach them through the globals in G,
 * with the fixture standing in for device, clock and random source. Where something must survive a
 * restart, a second object is made and has to read what the first one stored.
 */
#include "base/Json.h"
#include "platform/MailLink.h"
#include "shell/Common.h"
#include "shell/ConcurrentRandom.h"
#include "shell/Config.h"
#include "shell/DateTimeUtil.h"
#include "shell/NativeDialogManager.h"
#include "shell/ObjectUtil.h"
#include "shell/Options.h"
#include "shell/RandomUtil.h"
#include "shell/TimeManager.h"
#include "shell/logging/Logger.h"
#include "support/GameTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanderly::shell {
namespace {

using testing::ElementsAre;
using ServicesTest = GameTest;

// Keeps the finished lines as a logger receives them, prefix included.
struct Transcript : ILogger {
    void log(LogLevel, const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

TEST_F(ServicesTest, SeededDrawsAndHashesMatchTheServers) {
    ConcurrentRandom::setSeed(1);
    // A separate stream is opened before each draw and must not disturb the main one. From seed -1
    // its state becomes -214013 + 2531011 = 2316998, whose upper bits (divided by 65536) give 35,
    // while the main stream goes on with its own series.
    for (const int draw : {41, 18467, 6334}) {
        {
            const ConcurrentRandom::OwnStream own(-1);
            EXPECT_EQ(ConcurrentRandom::nextInt(), 35);
            EXPECT_EQ(ConcurrentRandom::seed(), 2316998);
        }
        EXPECT_EQ(ConcurrentRandom::nextInt(), draw);
    }
    // 2^30 times 4 is 2^32, of which 32 bits keep 0.
    ConcurrentRandom::setSeed(1 << 30);
    ConcurrentRandom::modifySeed(4);
    EXPECT_EQ(ConcurrentRandom::seed(), 0);

    // This seed draws 32767, the one draw that passes the range.
    ConcurrentRandom::setSeed(1880880705);
    // The 7 lies above the upper bound and is expected here, so a caller must be ready for it.
    EXPECT_EQ(ConcurrentRandom::nextIntRange(1, 6), 7);

    // Hashing nothing gives the FNV starting value unchanged.
    EXPECT_EQ(text::hashString(""), 2166136261u);
    EXPECT_EQ(text::hashString("abc"), 440920331u);
    EXPECT_EQ(text::hashString("€"), 2839424075u);
}

TEST_F(ServicesTest, AWeightedPickFollowsTheWeights) {
    const Value pairs = json::decode(R"([["a", 1], ["b", 3]])");
    // The weights add up to 4, so 0.24 falls at 0.96, inside the first weight of 1, while 0.25
    // falls at exactly 1 and already belongs to "b".
    random.upcoming = {0.24, 0.25};
    EXPECT_EQ(RandomUtil::getRandomElement(pairs)[0], "a");
    EXPECT_EQ(RandomUtil::getRandomElement(pairs)[0], "b");
    // When no weight counts, the last element is taken.
    EXPECT_EQ(RandomUtil::getRandomElement(json::decode(R"([["a", 0], ["b", 0]])"))[0], "b");
}

TEST_F(ServicesTest, TheServerClockTurnsOverOnTheProgramsSeconds) {
    int ticks = 0;
    G::timeMgr->timer.add(owner.get(), [&] { ++ticks; });
    // Brings the program to 1900 ms, so the server's second 5000 begins with 900 ms already gone.
    // The next second is therefore due after 100 ms, not 1000, and changing the wall clock
    // meanwhile must make no difference.
    wait(std::chrono::milliseconds(1900 - clock.elapsed));
    G::timeMgr->init(5000);
    EXPECT_EQ(G::timeMgr->getCurrentTimeMs(), 5'000'900);
    clock.wallTimeAtStart = 0;
    wait(100ms);
    EXPECT_EQ(G::timeMgr->getCurrentTime(), 5001);
    EXPECT_GE(ticks, 1);
    // A negative time is cut towards zero with the sign on each part: -90 seconds are -1 minute
    // and -30 seconds.
    EXPECT_EQ(DateTimeUtil::formatTime(-90), (DateTimeUtil::TimeParts{0, 0, -1, -30}));
}

TEST_F(ServicesTest, OptionsAreSavedCappedAndSurviveDamage) {
    EXPECT_TRUE(G::options->newInstall());
    G::options->setSfxVolume(120);
    G::options->setAllowNotificationsReminder(false);
    // No explicit save comes before this, so the setters themselves must have written the file.
    const Ref<Options> restarted = make<Options>();
    EXPECT_FALSE(restarted->newInstall() || restarted->allowNotificationsReminder());
    EXPECT_EQ(restarted->sfxVolume(), 100);

    platform::storage().writeText("options", R"({"musicVolume": 150, "sfxVolume": "loud", "ambientVolume": 0})");
    const Ref<Options> edited = make<Options>();
    // Each value is judged by itself: 150 is capped to 100, a text gives 50, and 0 is kept as a
    // real setting rather than taken for a missing one.
    EXPECT_THAT((std::array{edited->musicVolume(), edited->sfxVolume(), edited->ambientVolume()}),
                ElementsAre(100, 50, 0));

    platform::storage().writeText("options", R"({"language": "F)");
    EXPECT_EQ(make<Options>()->language(), "auto");
}

TEST_F(ServicesTest, OptionsSurviveAKillInTheMiddleOfAWrite) {
    G::options->setSfxVolume(30);
    // The write is cut short in a child process, so the test survives and can read the file that
    // is left.
    const pid_t child = fork();
    if (child == 0) {
        // The system ends a process that writes past this limit.
        const rlimit twentyBytes{20, 20};
        // The child is meant to die, so it should leave no core dump.
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_CORE, &nothing);
        setrlimit(RLIMIT_FSIZE, &twentyBytes);
        // Only the default action ends the process; if the signal were ignored, the write would
        // merely fail.
        std::signal(SIGXFSZ, SIG_DFL);
        G::options->setSfxVolume(70);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Had the write stayed within the limit, the child would have reached _exit and the test would
    // stop here instead of proving nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(make<Options>()->sfxVolume(), 30);
}

TEST_F(ServicesTest, ThePlayerIdPrefixesLogLinesAndKeysTheDecoder) {
    // Answers with the requested key behind "my_", which is how "my_client_id" gets into the log
    // prefix below.
    deviceExtension->handle("readString", [](Value arguments) { return "my_" + arguments[0].toText(); });
    system.details.description = "Windows 10";
    EXPECT_THROW(G::cfg->setExternalConfiguration(Value::record()), DecodeError);
    // The configurations arrive as JSON text inside the record, not as a nested record.
    G::cfg->setExternalConfiguration(
        Value::record({{"configurations", R"({"server":{},"player":{"partner_code":"P"}})"}}));

    // With no sink, not even a broken pattern is looked at.
    EXPECT_NO_THROW(Logger::warn("{", 1));
    const Ref<Transcript> transcript = make<Transcript>();
    Logger::addLogger(transcript);
    Logger::warn("{} left", 3);
    // This variant adds no prefix and leaves the braces as they are.
    Logger::warn_no_id("{early}");
    Logger::removeLoggerByType<Transcript>();
    Logger::warn("unheard");
    EXPECT_THAT(transcript->lines, ElementsAre("P-W0-my_client_id\t3 left", "{early}"));

    // The text is exactly sixteen bytes long and must come back with nothing added or lost.
    const Bytes block = toBytes("sixteen letters!");
    EXPECT_EQ(Common::decodeBase64Obfuscation(Common::encodeBase64Obfuscation(block)), block);
    for (const auto& [description, code] :
         {std::pair{"iPhone OS 11.2 iPhone10,6", "H0"}, {"Mac OS 10.13.6", "M3"}, {"Linux 6.1", "DF"}})
        EXPECT_EQ(Config::portalCodeFor(description), code);
}

TEST_F(ServicesTest, StoredFilesAreMissingGoodOrUndecodable) {
    // A missing file counts as an empty start and gives a record, while the undecodable one at the
    // end gives no value at all.
    EXPECT_TRUE(Common::loadFromAMF("a.amf", Common::From::Storage).value().isRecord());
    Common::saveToAMF(Value::list({7}), "a.amf");
    EXPECT_EQ(Common::loadFromAMF("a.amf", Common::From::Storage).value()[0], 7);
    Common::deleteFile("a.amf");
    // The file was just deleted, so these two bytes are its whole content.
    Common::appendBytesToAMF(Bytes{0x09, 0x7F}, "a.amf");
    EXPECT_FALSE(Common::loadFromAMF("a.amf", Common::From::Storage));
}

TEST_F(ServicesTest, RecordsAreSummedMergedAndMailsEscaped) {
    // Column 0 is the key and column 1 the amount; "a" occurs twice and gives 1 + 3 = 4.
    EXPECT_EQ(json::encode(Common::arrayToDict(json::decode(R"([["a",1],["b",2],["a",3]])"), 0, 1)),
              R"({"a":4,"b":2})");
    // Records are merged key by key, but the first tree's plain true under "b" is not replaced by
    // the second tree's record.
    const Value tree = ObjectUtil::treeMerge(json::decode(R"({"a":{"x":true},"b":true})"),
                                             json::decode(R"({"a":{"y":{}},"b":{"z":true}})"));
    EXPECT_EQ(json::encode(tree), R"({"a":{"x":true,"y":{}},"b":true})");
    // Unescaped, the & and # in the texts would start new fields or cut the link short.
    EXPECT_EQ(platform::mailLink({"a@b.c"}, "Q&A", "#1&bcc=x\n"), "mailto:a@b.c?subject=Q%26A&body=%231%26bcc%3Dx%0A");
}

TEST_F(ServicesTest, DialogsShowAndAnswerOneAtATime) {
    std::vector<std::string> answers;
    const auto note = [&answers](const std::string& label) { answers.push_back(label); };
    // Plays the device's answer, lets a frame pass and returns the arguments of the latest dialog,
    // which is an earlier one if no new one was opened.
    const auto reply = [this](std::string code, std::string level) {
        deviceExtension->sendStatus(std::move(code), std::move(level));
        frame();
        return deviceExtension->lastArguments("dialogBox").toText();
    };
    // A dialog without a message is refused and takes no place in the queue.
    EXPECT_FALSE(G::dialogMgr->addDialog({.title = "No message", .buttons = {"OK"}}));
    G::dialogMgr->addDialog(
        {.title = "A", .message = "a\\nb", .buttons = {"OK"}, .callback = note, .isUserAnswerRequired = true});
    G::dialogMgr->addDialog({.title = "B", .message = "b", .buttons = {"Yes"}, .cancel = "No", .callback = note});
    // Several frames pass, yet B must wait while A is open.
    frame(3);
    EXPECT_EQ(deviceExtension->count("dialogBox"), 1u);

    // A requires an answer, so cancelling brings it up again. Its backslash and n have become a
    // real line break.
    EXPECT_EQ(reply("", "CANCELED"), "A,a\nb,OK");
    EXPECT_EQ(reply("OK", "ACTIVATED"), "B,b,Yes,No");
    // B requires no answer, so cancelling closes it without calling back, and the "Yes" that
    // follows finds no dialog to answer.
    reply("", "CANCELED");
    reply("Yes", "ACTIVATED");
    // A, A once more, and B.
    EXPECT_EQ(deviceExtension->count("dialogBox"), 3u);
    EXPECT_THAT(answers, ElementsAre("OK"));
}

} // namespace
} // namespace zanderly::shell
