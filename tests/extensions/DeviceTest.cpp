#include "extensions/Device.h"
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

    static std::string idAfterRestart() {
        Bridges::open();
        return Device::preferences().readString("client_id");
    }
};

TEST_F(DeviceTest, WithoutExtensionsEveryBridgeAnswersAtOnce) {
    EXPECT_FALSE(Device::isSupported() || Device::canSendMail() || Device::dialogBox("a", "b", {"c"}));
    EXPECT_FALSE(PlayPayment::isSupported() || PlayPayment::purchase("a") || AmazonPayment::init());
    EXPECT_FALSE(NotificationService::isSupported() || NotificationService::cancelLocal());
    EXPECT_TRUE(Device::localization().isNull() && PlayPayment::read("a").isNull());
    EXPECT_EQ(Device::language(), "en");
    EXPECT_EQ(Device::deviceModel(), "Linux 6.1");
}

TEST_F(DeviceTest, CallsReachTheExtensionAndWrongAnswersBecomeNeutral) {
    const auto device = installExtension(Device::kIdentifier);
    for (const auto& [answer, megabytes] : {std::pair<Value, unsigned>{2048, 2048}, {2.5, 0}, {-1, 0}, {"512", 0}}) {
        device->answer("totalRAM", answer);
        EXPECT_EQ(Device::totalRAM(), megabytes) << answer;
    }
    Device::createMail({"a@b.c"}, "s\\n", "one\\ntwo");
    EXPECT_EQ(device->lastArguments("createMail").toText(), "a@b.c,s\\n,one\ntwo,false");
    Device::preferences().writeNumber("k", 1.5);
    EXPECT_EQ(device->lastArguments("writeFloat").toText(), "k,1.5");

    const auto store = installExtension(PlayPayment::kIdentifier);
    std::string heard;
    PlayPayment::status().add(owner.get(), [&](const platform::StatusEvent& event) { heard = event.code; });
    store->answer("consume", 1);
    EXPECT_FALSE(PlayPayment::consume("pack", true));
    store->sendStatus("pack#receipt", "TRANSACTION_STATE_PURCHASED");

    const auto notifications = installExtension(NotificationService::kIdentifier);
    NotificationService::scheduleLocal(60'000, "harvest");
    EXPECT_EQ(notifications->lastArguments("scheduleLocal")[0]["id"], "harvest");
    notifications->sendStatus("scheduled", "LOG");
    flush();
    EXPECT_EQ(heard, "pack#receipt");
    EXPECT_THAT(system.traced, testing::Contains("NotificationService: scheduled"));
}

TEST_F(DeviceTest, StoredZeroesReadAsTheDefault) {
    Preferences& preferences = Device::preferences();
    preferences.writeInt("zero", 0);
    preferences.writeNumber("half", 2.5);
    preferences.writeBoolean("no", false);
    EXPECT_EQ(preferences.readInt("zero", 7), 7);
    EXPECT_EQ(preferences.readInt("half", 7), 7);
    EXPECT_EQ(preferences.readNumber("half", 7), 2.5);
    EXPECT_TRUE(preferences.readBoolean("no", true));
}

TEST_F(DeviceTest, CredentialsLastAndNeverLieInTheClear) {
    const std::string id = idAfterRestart();
    const std::string secret = Device::preferences().readString("client_secret");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    Device::preferences().writeString("client_id", "mine");
    EXPECT_EQ(idAfterRestart(), id);
    platform::extensions().install(Device::kIdentifier, make<platform::DesktopDevice>());
    EXPECT_EQ(idAfterRestart(), id);

    EXPECT_THAT(storage().readText("app_preferences"), testing::Not(testing::HasSubstr(secret)));
    using std::filesystem::perms;
    const perms mode = std::filesystem::status(storage().nativePath("app_preferences.key")).permissions();
    EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none);
}

TEST_F(DeviceTest, DamagedPreferencesAreSetAsideAndTheGameStarts) {
    const std::string first = idAfterRestart();
    storage().writeText("app_preferences", "abc");
    const std::string second = idAfterRestart();
    storage().remove("app_preferences.key");
    EXPECT_NE(idAfterRestart(), second);
    EXPECT_NE(second, first);
    EXPECT_EQ(storage().readText("app_preferences.damaged"), "abc");
    EXPECT_TRUE(storage().exists("app_preferences.damaged2"));
}

} // namespace
} // namespace zanderly::extensions
