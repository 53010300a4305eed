#include "journeys/ShopJourney.h"

#include <sqlite3.h>

#include <atomic>
#include <map>

namespace zanderly {
namespace {

/// Makes every write of the databases opened meanwhile fail as on a disk without room, while `full` is set.
class FullDisk {
public:
    FullDisk() : _real(sqlite3_vfs_find(nullptr)) {
        _shim = *_real;
        _shim.zName = "full-disk";
        _shim.xOpen = &open;
        realVfs() = _real;
        sqlite3_vfs_register(&_shim, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_register(_real, 1);
        full = false;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    static inline std::atomic<bool> full = false;

private:
    static sqlite3_vfs*& realVfs() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    /// The system's own methods of each kind of file, by the copy that stands in for them.
    static std::map<const sqlite3_io_methods*, sqlite3_io_methods>& copies() {
        static std::map<const sqlite3_io_methods*, sqlite3_io_methods> made;
        return made;
    }
    static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*>& originals() {
        static std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> found;
        return found;
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = realVfs()->xOpen(realVfs(), name, file, flags, outFlags);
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

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        return full ? SQLITE_FULL : originals().at(file->pMethods)->xWrite(file, data, amount, offset);
    }

    sqlite3_vfs* _real;
    sqlite3_vfs _shim{};
};

class StorageJourney : public Shopping<Journey> {
protected:
    FullDisk disk;
};

TEST_F(StorageJourney, AFullDiskAsksToTryAgainSaysWhyOnceAndLosesNothing) {
    startOnFreeLand();
    testing::internal::CaptureStderr();
    FullDisk::full = true;
    const double gold = stock("gold");
    dragFromShop("lantern", 44, 44);
    tapButton("accept");
    playUntil([this] { return device().showing.has_value(); });
    wait(5s);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(text::split(told, "\n"), testing::ElementsAre(testing::HasSubstr("server.db is full"), ""));

    FullDisk::full = false;
    device().choose();
    awaitLoad();
    EXPECT_TRUE(objectAt(44, 44)) << "what was played while the disk was full came back";
    EXPECT_LT(stock("gold"), gold);
    restart();
    EXPECT_TRUE(objectAt(44, 44));
}

} // namespace
} // namespace zanderly
