#include "base/Text.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/BuildConfig.h"
#include "shell/TextIds.h"
#include "support/Journey.h"

#include <filesystem>
#include <fstream>

namespace zanderly {
namespace {

using testing::HasSubstr;

/// The client against the local server over real sockets, as the README's server of one's own is played.
class ServerKeyJourney : public Journey {
protected:
    ServerKeyJourney() : Journey({.realHttp = true}) {}
    ~ServerKeyJourney() override { BuildConfig::settings().serverKeyFile.clear(); }

    /// The box that the game shows, once it shows one.
    std::optional<platform::DesktopDevice::Dialog> awaitBox() {
        for (int frame = 0; frame < 150 && !device().showing; ++frame)
            wait(100ms);
        return device().showing;
    }
};

// A server started with another --storage keeps its key where the game does not look: the game says where it lies, on
// the screen and on the terminal, and the server has heard nothing of the game.
TEST_F(ServerKeyJourney, AServerThatKeepsItsKeyElsewhereIsNamedWithTheFlagThatPointsTheGameThere) {
    startServer();
    const std::filesystem::path file = server().key().file();
    std::filesystem::remove(file);
    launch();
    const auto box = awaitBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, G::cnt->getLockit(TextIds::KEY_REFUSED_TITLE));
    EXPECT_EQ(box->message,
              link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::KEY_REFUSED), {file.string()}));
    const std::string told = text::join(system.noticed, "\n");
    EXPECT_THAT(told, HasSubstr("--key " + file.string()));
    EXPECT_THAT(told, HasSubstr("found none in " + file.string()));
    EXPECT_EQ(server().requestCount(), 0U);
    EXPECT_TRUE(server().heard("login").empty());
}

TEST_F(ServerKeyJourney, AGameGivenTheFileOfTheKeyPlays) {
    startServer();
    const std::filesystem::path elsewhere = platform::storage().nativePath("elsewhere/key");
    std::filesystem::create_directories(elsewhere.parent_path());
    std::filesystem::rename(server().key().file(), elsewhere);
    BuildConfig::settings().serverKeyFile = elsewhere.string();
    launch();
    awaitLoad();
    EXPECT_EQ(server().heard("login").size(), 1U);
}

TEST_F(ServerKeyJourney, AGivenFileWithoutAKeyStopsTheStartWithWhatIsWrong) {
    startServer();
    const std::filesystem::path empty = platform::storage().nativePath("empty-key");
    std::ofstream(empty) << "\n";
    BuildConfig::settings().serverKeyFile = empty.string();
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("--key: " + empty.string())));
}

} // namespace
} // namespace zanderly
