/*
 * Plays sessions of the game while its storage is full, removed, damaged or missing, and checks
 * what the player is told and what a later start still finds. A full disk is simulated: `FullDisk`
 * puts itself in front of SQLite's default file system, and one shared flag decides whether
 * database writes fail. The fixture holds it for the length of a test and flips it together with
 * the system's own flag. The remaining tests spoil or remove real files, then read the box on the
 * device, the lines in `system.noticed` and the objects on the map.
 */
#include "journeys/ShopJourney.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/Storage.h"
#include "shell/Config.h"

#include <sqlite3.h>

#include <atomic>
#include <map>

namespace zanderly {
namespace {

/// Makes every write of the databases opened meanwhile fail as on a disk without room, while `full` is set.
class FullDisk {
public:
    // The shim starts as a copy of the default file system and so keeps its file size, path limit
    // and other methods; only the name and the opening of files differ. `realVfs()` has to be set
    // before registering, since `open` is static and looks for the real one there.
    FullDisk() : _real(sqlite3_vfs_find(nullptr)) {
        _shim = *_real;
        _shim.zName = "full-disk";
        _shim.xOpen = &open;
        realVfs() = _real;
        // The 1 makes the shim the default: databases opened from now on without naming a file
        // system pass through it, earlier ones do not.
        sqlite3_vfs_register(&_shim, 1);
    }
    ~FullDisk() {
        // The real one is made the default first, so that SQLite does not pick a successor itself
        // when the shim goes.
        sqlite3_vfs_register(_real, 1);
        sqlite3_vfs_unregister(&_shim);
        full = false;
    }
    // SQLite keeps the address of `_shim`, so the object must stay where it was registered.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Static because SQLite calls `write` without this object; atomic so that it may change while
    // another thread writes. It outlives the object, hence the reset in the destructor.
    static inline std::atomic<bool> full = false;

private:
    static sqlite3_vfs*& realVfs() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    /// The system's own methods of each kind of file, by the copy that stands in for them.
    static std::map<const sqlite3_io_methods*, sqlite3_io_methods>& copies() {
        // Open files point into this map, which works because a map's entries stay in place when
        // others are added.
        static std::map<const sqlite3_io_methods*, sqlite3_io_methods> made;
        return made;
    }
    static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*>& originals() {
        static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> found;
        return found;
    }

    // Lets the real file system open the file, then swaps the file's method table for a copy with
    // another `xWrite`. There is one copy for each real table: a second file of the same kind
    // finds `made` false and shares the first one's. Reads, syncs and locks still run the real
    // functions.
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = realVfs()->xOpen(realVfs(), name, file, flags, outFlags);
        // An open that failed early leaves no table to replace. If one is set, SQLite closes the
        // file through it even when `result` is an error.
        if (file->pMethods) {
            auto [copy, made] = copies().try_emplace(file->pMethods, *file->pMethods);
            if (made) {
                copy->second.xWrite = &write;
                originals()[&copy->second] = file->pMethods;
            }
            file->pMethods = &copy->second;
        }
        return result;
    }

    // A full disk writes nothing and reports SQLITE_FULL. Otherwise the real `xWrite` is found
    // through the copy that the file points to; `at` finds it because `open` records a copy before
    // any file gets it.
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        return full ? SQLITE_FULL : originals().at(file->pMethods)->xWrite(file, data, amount, offset);
    }

    sqlite3_vfs* _real;
    sqlite3_vfs _shim{};
};

/// The terminal's one line that names the file.
testing::Matcher<std::string> lineNaming(const std::filesystem::path& file) {
    return testing::AllOf(testing::HasSubstr(file.string()), testing::Not(testing::HasSubstr("\n")));
}

class StorageJourney : public Shopping<Journey> {
protected:
    /// Both the server's database and the system's look at the disk find it full, or no longer.
    void fillDisk(bool full) {
        FullDisk::full = full;
        system.storageFull = full;
    }

    /// On free land with the disk full, a lantern bought and placed: the game's save fails and a box says so.
    void placeALanternOnAFullDisk() {
        startOnFreeLand();
        // Still capturing when this method returns: the calling test must end the capture, itself
        // or through `quitOnceThereIsRoomAndFindTheLantern`, as GoogleTest allows one stderr
        // capture at a time.
        testing::internal::CaptureStderr();
        fillDisk(true);
        dragFromShop("lantern", 44, 44);
        tapButton("accept");
        playUntil([this] { return device().showing.has_value(); });
    }

    /// With room again, "Try again" on the warning saves and quits, and the next start finds the lantern placed.
    void quitOnceThereIsRoomAndFindTheLantern() {
        fillDisk(false);
        device().choose();
        frame();
        // An empty exit code does not equal 0, so this also shows that the loop has ended.
        EXPECT_EQ(platform::loop().exitCode(), 0);
        testing::internal::GetCapturedStderr();
        restart();
        EXPECT_TRUE(objectAt(44, 44));
    }

    // Built before a test's body starts the game, so that databases opened there go through the
    // shim.
    FullDisk disk;
};

TEST_F(StorageJourney, AFullDiskAsksToTryAgainSaysWhyOnceAndLosesNothing) {
    startOnFreeLand();
    testing::internal::CaptureStderr();
    fillDisk(true);
    const double gold = stock("gold");
    dragFromShop("lantern", 44, 44);
    tapButton("accept");
    playUntil([this] { return device().showing.has_value(); });
    // Should the game try to save again meanwhile, it must not repeat the line.
    wait(5s);
    const std::string told = testing::internal::GetCapturedStderr();
    // The text ends in a line break, so splitting it gives one line and an empty rest; a second
    // report would make three parts.
    EXPECT_THAT(text::split(told, "\n"), testing::ElementsAre(testing::HasSubstr("server.db is full"), ""));
    EXPECT_EQ(device().showing->title, G::cnt->getLockit(4734));
    EXPECT_EQ(device().showing->message, G::cnt->getLockit(4735)) << "the box names the disk, not the network";

    fillDisk(false);
    device().choose();
    awaitLoad();
    EXPECT_TRUE(objectAt(44, 44)) << "what was played while the disk was full came back";
    EXPECT_LT(stock("gold"), gold);
    restart();
    EXPECT_TRUE(objectAt(44, 44));
}

TEST_F(StorageJourney, ClosingTheGameWhileTheDiskIsFullAsksFirstAndKeepsWhatWasPlayed) {
    placeALanternOnAFullDisk();
    // The window's close button, with the box that asks to try again still up.
    platform::loop().requestClose();
    device().choose();
    // Waits for the title and not for just any box, since the one about the full disk may come in
    // between.
    playUntil([this] { return device().showing && device().showing->title == G::cnt->getLockit(4736); });
    // Asks whether there is a code at all, so an exit with 0 fails here too.
    EXPECT_FALSE(platform::loop().exitCode()) << "quitting now would lose the lantern";
    EXPECT_EQ(device().showing->message, G::cnt->getLockit(4737));

    quitOnceThereIsRoomAndFindTheLantern();
}

TEST_F(StorageJourney, LeavingByTheBackKeyWhileTheDiskIsFullAsksFirstToo) {
    placeALanternOnAFullDisk();
    // While the game tries again, the back key and its question to leave; every other box is answered as it comes.
    device().choose();
    pressKey(platform::KeyCode::Back);
    const std::string warning = G::cnt->getLockit(4736);
    // Which boxes come before the warning is left open, so they are answered one by one, five at
    // most to let a failing test end. The warning itself stays up, because
    // `quitOnceThereIsRoomAndFindTheLantern` answers it.
    for (int boxes = 0; boxes < 5 && !(device().showing && device().showing->title == warning); ++boxes) {
        playUntil([this] { return device().showing.has_value(); });
        if (device().showing->title != warning)
            device().choose();
    }
    ASSERT_TRUE(device().showing && device().showing->title == warning);
    EXPECT_FALSE(platform::loop().exitCode()) << "quitting now would lose the lantern";

    quitOnceThereIsRoomAndFindTheLantern();
}

TEST_F(StorageJourney, EscapeOnTheFullDiskBoxAsksBeforeClosingAndKeepsWhatWasPlayed) {
    placeALanternOnAFullDisk();
    ASSERT_EQ(device().showing->title, G::cnt->getLockit(4734));
    // Escape, or the window's close, while the box is up: the player wants out, and is asked what would be lost.
    device().escape();
    // Stops at the first box of whatever title, so the next check fails if the full disk's box
    // returns before the question.
    playUntil([this] { return device().showing.has_value(); });
    EXPECT_EQ(device().showing->title, G::cnt->getLockit(4736)) << "before the full disk's box comes back";
    // The order counts: the test that quits anyway picks the second button by its index.
    EXPECT_THAT(device().showing->buttons, testing::ElementsAre(G::cnt->getLockit(4738), G::cnt->getLockit(4739)));
    EXPECT_FALSE(platform::loop().exitCode()) << "quitting now would lose the lantern";

    quitOnceThereIsRoomAndFindTheLantern();
}

TEST_F(StorageJourney, QuitAnywayWhileTheDiskIsFullEndsTheGameAtOnce) {
    placeALanternOnAFullDisk();
    device().escape();
    playUntil([this] { return device().showing && device().showing->title == G::cnt->getLockit(4736); });
    // Takes the box off the device and answers it by hand with its second button, where the other
    // tests use `choose`.
    const platform::DesktopDevice::Dialog asked = *std::exchange(device().showing, std::nullopt);
    device().answer(asked.buttons.at(1));
    frame();
    EXPECT_EQ(platform::loop().exitCode(), 0);
    testing::internal::GetCapturedStderr();
}

TEST_F(StorageJourney, ASignalWhileTheDiskIsFullSaysWhatIsLostAndTheGameEndsOnceItCanSave) {
    placeALanternOnAFullDisk();
    system.noticed.clear();
    // The box gives way to the signal, which the loop then hears.
    device().escape();
    platform::loop().requestClose(true);
    wait(3s);
    EXPECT_FALSE(platform::loop().exitCode()) << "ending now would lose the lantern";
    EXPECT_THAT(system.noticed,
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr(platform::storage().nativePath("server/server.db").string()),
                    testing::HasSubstr("is lost"), testing::HasSubstr("A second signal ends it at once"))));

    fillDisk(false);
    // No box is answered from here on: the loop has to end by itself once writes work again.
    playUntil([] { return platform::loop().exitCode().has_value(); });
    EXPECT_EQ(platform::loop().exitCode(), 0);
    testing::internal::GetCapturedStderr();
    restart();
    EXPECT_TRUE(objectAt(44, 44));
}

TEST_F(StorageJourney, AFolderRemovedDuringPlayIsNoticedAtTheNextWriteAndWrittenBackWithAllItHeld) {
    startOnFreeLand();
    ASSERT_TRUE(buy("lantern", 44, 44));
    const std::string player = G::cfg->getPlayerId();
    wait(2s);
    std::filesystem::remove_all(platform::storage().root());
    system.noticed.clear();
    ASSERT_TRUE(buy("lantern", 46, 44));
    playUntil([this] { return device().showing.has_value(); });
    const std::string folder = platform::storage().root().string();
    EXPECT_EQ(device().showing->message,
              link::LockitUtil::getTextWithParameters(G::cnt->getLockit(4770), {Value(folder)}));
    EXPECT_THAT(system.noticed, testing::ElementsAre(lineNaming(platform::storage().root())));
    device().choose();
    for (const char* file : {"server/server.db", "app_preferences", "app_preferences.backup", "options"})
        EXPECT_TRUE(platform::storage().exists(file)) << file;
    // Compares the whole set of permissions, so the file must have exactly mode 0600; one bit for
    // the group or others fails the test.
    EXPECT_EQ(std::filesystem::status(platform::storage().nativePath("server/server.db")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "it holds sealed secrets";

    restart();
    lookAtFreeLand();
    EXPECT_FALSE(device().showing);
    EXPECT_EQ(G::cfg->getPlayerId(), player) << "the same player, in the same village";
    // Bought before the folder went, so writing back just the latest change would not be enough.
    EXPECT_TRUE(objectAt(44, 44));
    EXPECT_TRUE(objectAt(46, 44)) << "what was played after the folder went";
}

TEST_F(StorageJourney, AFolderRemovedJustBeforeTheGameIsClosedIsWrittenBackWithTheGamesOwnFiles) {
    startOnFreeLand();
    ASSERT_TRUE(buy("lantern", 44, 44));
    const std::string player = G::cfg->getPlayerId();
    wait(2s);
    std::filesystem::remove_all(platform::storage().root());
    // Closed before another frame: the snapshot at the exit is the first write to find the folder gone.
    quit();
    for (const char* file : {"server/server.db", "app_preferences", "options"})
        EXPECT_TRUE(platform::storage().exists(file)) << file;

    launch();
    awaitLoad();
    lookAtFreeLand();
    EXPECT_EQ(G::cfg->getPlayerId(), player) << "the same player, in the same village";
    EXPECT_TRUE(objectAt(44, 44));
}

TEST_F(StorageJourney, DamagedDailyRewardsGoOnFromTheirCopyAndTheScreenSaysSo) {
    start();
    quit();
    const platform::Folder chains(platform::storage().nativePath("server/daily_rewards"));
    const std::vector<std::string> files = chains.list();
    const auto file = std::ranges::find_if(files, [](const std::string& name) { return name.ends_with(".json"); });
    ASSERT_NE(file, files.end());
    // JSON cut off in the middle of a key cannot be parsed.
    chains.writeText(*file, "{\"daily_rewards\": {\"current_st");
    launch();
    playUntil([this] { return device().showing.has_value(); });
    EXPECT_EQ(device().showing->message, G::cnt->getLockit(4740));
    device().choose();
    awaitLoad();
    EXPECT_TRUE(chains.exists(*file + ".damaged"));
}

TEST_F(StorageJourney, DamagedPreferencesPlayOnInTheVillageFromTheirCopy) {
    startOnFreeLand();
    ASSERT_TRUE(buy("lantern", 44, 44));
    const std::string player = G::cfg->getPlayerId();
    quit();
    platform::storage().writeText("app_preferences", "abc");
    // Counted before the launch; the same number while the box is up means that no request has
    // gone out.
    const std::size_t asked = http.exchanges.size();
    launch();
    playUntil([this] { return device().showing.has_value(); });
    const std::string told = device().showing->message;
    EXPECT_THAT(told,
                testing::AllOf(testing::HasSubstr(platform::storage().nativePath("app_preferences.backup").string()),
                               testing::HasSubstr(platform::storage().nativePath("app_preferences.damaged").string())));
    EXPECT_THAT(system.noticed,
                testing::ElementsAre(lineNaming(platform::storage().nativePath("app_preferences.damaged"))));
    EXPECT_EQ(http.exchanges.size(), asked) << "a request would time out while the box holds the game";
    device().choose();
    awaitLoad();
    lookAtFreeLand();
    EXPECT_EQ(G::cfg->getPlayerId(), player);
    EXPECT_TRUE(objectAt(44, 44));
}

TEST_F(StorageJourney, PreferencesLostWithTheirCopyMakeANewPlayerWhoIsTold) {
    start();
    const std::string player = G::cfg->getPlayerId();
    quit();
    // The backup is spoilt along with the file, so the old id cannot be read from either and a
    // different player is expected.
    for (const char* file : {"app_preferences", "app_preferences.backup"})
        platform::storage().writeText(file, "abc");
    launch();
    playUntil([this] { return device().showing.has_value(); });
    const std::string told = device().showing->message;
    EXPECT_THAT(told, testing::HasSubstr(platform::storage().nativePath("app_preferences.damaged").string()));
    EXPECT_THAT(system.noticed,
                testing::ElementsAre(lineNaming(platform::storage().nativePath("app_preferences.damaged"))));
    device().choose();
    awaitLoad();
    EXPECT_NE(G::cfg->getPlayerId(), player);
}

TEST_F(StorageJourney, AServerThatLostItsRecordsSaysThatThePlayerStartsAnew) {
    startOnFreeLand();
    ASSERT_TRUE(buy("lantern", 44, 44));
    quit();
    // The preferences stay, so the game still has its player while the server's record of him is
    // gone.
    ASSERT_TRUE(platform::storage().remove("server/server.db"));
    startServer("grown");
    const std::size_t asked = http.exchanges.size();
    launch();
    playUntil([this] { return device().showing.has_value(); });
    EXPECT_THAT(device().showing->message,
                testing::HasSubstr(platform::storage().nativePath("server/server.db").string()));
    EXPECT_THAT(system.noticed, testing::ElementsAre(lineNaming(platform::storage().nativePath("server/server.db"))));
    EXPECT_EQ(http.exchanges.size(), asked);
    device().choose();
    awaitLoad();
    lookAtFreeLand();
    EXPECT_FALSE(objectAt(44, 44)) << "the sample village, new";
    // The next start has to be silent: the loss is told once.
    system.noticed.clear();
    restart();
    EXPECT_FALSE(device().showing);
    EXPECT_TRUE(system.noticed.empty());
}

TEST_F(StorageJourney, PreferencesGoneWithTheirCopiesSayWhereTheGuestsVillageIsKept) {
    startOnFreeLand();
    ASSERT_TRUE(buy("lantern", 44, 44));
    const std::string player = G::cfg->getPlayerId();
    quit();
    // The reverse of the lost records: the database stays, while the preferences, their key and
    // the backups of both go.
    for (const char* file :
         {"app_preferences", "app_preferences.key", "app_preferences.backup", "app_preferences.key.backup"})
        ASSERT_TRUE(platform::storage().remove(file));
    startServer();
    launch();
    playUntil([this] { return device().showing.has_value(); });
    const std::string database = platform::storage().nativePath("server/server.db").string();
    EXPECT_THAT(device().showing->message,
                testing::AllOf(testing::HasSubstr(G::cnt->getLockit(4731)), testing::HasSubstr(database),
                               testing::Not(testing::HasSubstr(G::cnt->getLockit(4732)))));
    EXPECT_THAT(system.noticed, testing::ElementsAre(lineNaming(database)));
    device().choose();
    awaitLoad();
    lookAtFreeLand();
    EXPECT_NE(G::cfg->getPlayerId(), player);
    EXPECT_FALSE(objectAt(44, 44)) << "a new village";
    system.noticed.clear();
    restart();
    EXPECT_FALSE(device().showing) << "the new village has its files";
    EXPECT_TRUE(system.noticed.empty());
}

} // namespace
} // namespace zanderly
