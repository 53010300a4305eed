/*
 * Checks the bridges between the game and its native extensions, and the preferences that hold the
 * player's credentials. The first tests run with no extension or with a scripted one and look at
 * the calls, answers and events that pass through. The others restart the bridges over the same
 * storage, after damaging or removing files, and check that the credentials come back or that
 * their loss is reported.
 */
#include "extensions/Device.h"
#include "base/Text.h"
#include "extensions/AmazonPayment.h"
#include "extensions/NotificationService.h"
#include "extensions/PlayPayment.h"
#include "extensions/Preferences.h"
#include "platform/desktop/extensions/DesktopDevice.h"
#include "support/PlatformTest.h"

namespace zanderly::extensions {
namespace {

using platform::storage;

class DeviceTest : public PlatformTest {
protected:
    DeviceTest() { Bridges::open(); }
    ~DeviceTest() override { Bridges::close(); }

    // Opening the bridges again stands for a restart: the credentials must come from the stored
    // files. After files were lost this call also does the repair, so it changes storage and may
    // raise a notice.
    static std::string idAfterRestart() {
        Bridges::open();
        return Device::preferences().readString("client_id");
    }
};

TEST_F(DeviceTest, WithoutExtensionsEveryBridgeAnswersAtOnce) {
    // The calls are joined by "or", so a single true answer fails the check and each false one
    // leads on to the next bridge.
    EXPECT_FALSE(Device::isSupported() || Device::canSendMail() || Device::dialogBox("a", "b", {"c"}));
    EXPECT_FALSE(PlayPayment::isSupported() || PlayPayment::purchase("a") || AmazonPayment::init());
    EXPECT_FALSE(NotificationService::isSupported() || NotificationService::cancelLocal());
    EXPECT_TRUE(Device::localization().isNull() && PlayPayment::read("a").isNull());
    EXPECT_EQ(Device::language(), "en");
    EXPECT_EQ(Device::deviceModel(), "Linux 6.1");
}

TEST_F(DeviceTest, CallsReachTheExtensionAndWrongAnswersBecomeNeutral) {
    const auto device = installExtension(Device::kIdentifier);
    // Only a whole, non-negative number is accepted. A fraction, a negative number or a number
    // written as text reads as 0.
    for (const auto& [answer, megabytes] : {std::pair<Value, unsigned>{2048, 2048}, {2.5, 0}, {-1, 0}, {"512", 0}}) {
        device->answer("totalRAM", answer);
        EXPECT_EQ(Device::totalRAM(), megabytes) << answer;
    }
    // The text holds a backslash and an n, not a line break. Only the body has the pair turned
    // into a real break; the subject keeps it as written.
    Device::createMail({"a@b.c"}, "s\\n", "one\\ntwo");
    EXPECT_EQ(device->lastArguments("createMail").toText(), "a@b.c,s\\n,one\ntwo,false");
    Device::preferences().writeNumber("k", 1.5);
    EXPECT_EQ(device->lastArguments("writeFloat").toText(), "k,1.5");

    const auto store = installExtension(PlayPayment::kIdentifier);
    std::string heard;
    PlayPayment::status().add(owner.get(), [&](const platform::StatusEvent& event) { heard = event.code; });
    // A number is not a boolean answer, so consume reports false.
    store->answer("consume", 1);
    EXPECT_FALSE(PlayPayment::consume("pack", true));
    store->sendStatus("pack#receipt", "TRANSACTION_STATE_PURCHASED");

    const auto notifications = installExtension(NotificationService::kIdentifier);
    NotificationService::scheduleLocal(60'000, "harvest");
    EXPECT_EQ(notifications->lastArguments("scheduleLocal")[0]["id"], "harvest");
    notifications->sendStatus("scheduled", "LOG");
    // The events of both extensions are delivered here, which is why they are checked only
    // afterwards.
    flush();
    EXPECT_EQ(heard, "pack#receipt");
    EXPECT_THAT(system.traced, testing::Contains("NotificationService: scheduled"));
}

TEST_F(DeviceTest, StoredZeroesReadAsTheDefault) {
    Preferences& preferences = Device::preferences();
    preferences.writeInt("zero", 0);
    preferences.writeNumber("half", 2.5);
    preferences.writeBoolean("no", false);
    // A stored 0 or false cannot be told from a missing entry, so the caller's default wins. 2.5
    // is no whole number and gives readInt its default as well.
    EXPECT_EQ(preferences.readInt("zero", 7), 7);
    EXPECT_EQ(preferences.readInt("half", 7), 7);
    EXPECT_EQ(preferences.readNumber("half", 7), 2.5);
    EXPECT_TRUE(preferences.readBoolean("no", true));
}

TEST_F(DeviceTest, CredentialsLastAndNeverLieInTheClear) {
    const std::string id = idAfterRestart();
    const std::string secret = Device::preferences().readString("client_secret");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // Overwriting the id does not last: the next start brings back the original.
    Device::preferences().writeString("client_id", "mine");
    EXPECT_EQ(idAfterRestart(), id);
    // The credentials must also stay the same when the desktop extension takes over.
    platform::extensions().install(Device::kIdentifier, make<platform::DesktopDevice>());
    EXPECT_EQ(idAfterRestart(), id);

    using std::filesystem::perms;
    // The copy must meet the same rules as the file itself: no readable secret in either, and no
    // access to either key for group or others.
    for (const std::string_view suffix : {"", ".backup"}) {
        EXPECT_THAT(storage().readText(text::format("app_preferences{}", suffix)),
                    testing::Not(testing::HasSubstr(secret)));
        const perms mode =
            std::filesystem::status(storage().nativePath(text::format("app_preferences.key{}", suffix))).permissions();
        EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none) << suffix;
    }
}

TEST_F(DeviceTest, APreferencesFileOrKeyThatIsLostOrDamagedComesBackFromItsCopy) {
    const std::string id = idAfterRestart();
    const auto damage = [](std::string_view file) { storage().writeText(file, "abc"); };
    const auto lose = [](std::string_view file) { storage().remove(file); };
    // Both the preferences and their key are hit, since losing either one makes the file
    // unreadable.
    const std::pair<std::function<void(std::string_view)>, std::string_view> faults[] = {
        {damage, "app_preferences"},
        {lose, "app_preferences"},
        {damage, "app_preferences.key"},
        {lose, "app_preferences.key"}};
    for (const auto& [fault, file] : faults) {
        fault(file);
        // Notices from the round before must not count, as exactly one line is expected for each
        // fault.
        system.noticed.clear();
        EXPECT_EQ(idAfterRestart(), id) << file;
        EXPECT_THAT(system.noticed,
                    testing::ElementsAre(testing::AllOf(
                        testing::HasSubstr(storage().nativePath("app_preferences").string()),
                        testing::HasSubstr("app_preferences.backup"), testing::Not(testing::HasSubstr("\n")))))
            << file;
        EXPECT_THAT(Device::preferences().readDamage(), testing::HasSubstr("app_preferences.backup"))
            << "for the screen";
        // Without the copy, the same id can only come from the repaired file itself. The restart
        // also writes a new copy, which the next round depends on.
        storage().remove("app_preferences.backup");
        system.noticed.clear();
        EXPECT_EQ(idAfterRestart(), id) << "the file itself came back, and its copy with it";
        EXPECT_TRUE(system.noticed.empty());
    }
    // The first damaged file is kept under its name, and a later one gets a numbered name instead
    // of replacing it.
    EXPECT_EQ(storage().readText("app_preferences.damaged"), "abc");
    EXPECT_TRUE(storage().exists("app_preferences.damaged2"));
}

TEST_F(DeviceTest, PreferencesThatCannotBeReadAtAllGiveANewPlayerAndSaySo) {
    EXPECT_EQ(Device::preferences().readDamage(), "") << "a first start";
    EXPECT_TRUE(system.noticed.empty());
    const std::string first = idAfterRestart();
    // With both the file and its copy unreadable, nothing is left to restore. New credentials are
    // made, and the old files and keys are set aside under new names, not deleted.
    storage().writeText("app_preferences", "abc");
    storage().writeText("app_preferences.backup", "def");
    const std::string second = idAfterRestart();
    EXPECT_NE(second, first);
    const std::string damage = Device::preferences().readDamage();
    EXPECT_THAT(damage, testing::HasSubstr(storage().nativePath("app_preferences.damaged").string()));
    EXPECT_THAT(damage, testing::HasSubstr(storage().nativePath("app_preferences.backup.damaged").string()));
    EXPECT_THAT(system.noticed,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("app_preferences.backup.damaged"),
                                                    testing::Not(testing::HasSubstr("\n")))));
    EXPECT_EQ(storage().readText("app_preferences.damaged"), "abc");
    EXPECT_EQ(storage().readText("app_preferences.backup.damaged"), "def");
    EXPECT_TRUE(storage().exists("app_preferences.key.damaged") &&
                storage().exists("app_preferences.key.backup.damaged"));

    // Missing files are reported here, unlike at the first start above, where an empty storage
    // raised no notice.
    for (const std::string_view file : {"app_preferences", "app_preferences.backup"})
        storage().remove(file);
    EXPECT_NE(idAfterRestart(), second);
    EXPECT_THAT(Device::preferences().readDamage(), testing::HasSubstr("is missing"));
    // The message belongs to the start that made the new credentials. Later starts find them
    // intact and have nothing to report.
    EXPECT_EQ(idAfterRestart(), idAfterRestart()) << "new credentials are told of once";
    EXPECT_EQ(Device::preferences().readDamage(), "");
}

} // namespace
} // namespace zanderly::extensions
