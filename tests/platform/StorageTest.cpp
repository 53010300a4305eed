/*
 * Exercises files in a storage folder, the limits of their paths and the key-value store above
 * them. The tests share the fixture's `storage()` and `package()` folders, and write into the
 * package through `packageFiles()`, since `package()` itself refuses writes. The key-value test
 * also reaches below the store to damage its file.
 */
#include "base/Text.h"
#include "platform/KeyValueStore.h"
#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

using testing::ElementsAre;
using StorageTest = PlatformTest;

TEST_F(StorageTest, FilesAreWrittenAppendedMovedAndRemoved) {
    storage().writeText("a/b/file", "an older and longer text");
    // The shorter text would leave a tail of the longer one if the file were not emptied first.
    // The byte order mark in front is gone when the text is read back.
    storage().writeText("a/b/file", "\xEF\xBB\xBFone");
    storage().append("a/b/file", asBytes(" two"));
    EXPECT_THAT(storage().list("a/b"), ElementsAre("file"));
    storage().move("a/b/file", "c/moved");
    EXPECT_EQ(storage().readText("c/moved"), "one two");
    EXPECT_TRUE(storage().remove("c/moved"));
    EXPECT_FALSE(storage().remove("c/moved"));
    EXPECT_THROW(storage().read("c/moved"), FileError);
    EXPECT_THROW(storage().read("c"), FileError);
    EXPECT_GT(documents().freeSpace(), 0U);
}

TEST_F(StorageTest, AFailedWriteLeavesNothingBehind) {
    storage().writeText("place/taken/file", "kept");
    // A folder stands at the target, so the write fails; the listing would show any draft left
    // beside it.
    EXPECT_THROW(storage().writeText("place/taken", "new"), FileError);
    EXPECT_THAT(storage().list("place"), ElementsAre("taken"));
}

TEST_F(StorageTest, AFolderOfStorageThatAFileStandsInNamesThatFolder) {
    storage().writeText("taken", "a file");
    const Folder inTheWay(storage().nativePath("taken"));
    // An empty path stands for the folder's own root, so the error names the root instead of a
    // path below it.
    for (const std::string_view below : {"", "sub"}) {
        try {
            inTheWay.createFolder(below);
            ADD_FAILURE() << "no error for " << below;
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(),
                      text::format("Cannot create the folder {}: a file stands in its way",
                                   (below.empty() ? inTheWay.root() : inTheWay.nativePath(below)).string()));
        }
    }
    EXPECT_FALSE(inTheWay.isThere());
    EXPECT_TRUE(storage().isThere());
    EXPECT_FALSE(Folder(storage().nativePath("never_made")).isThere());
}

TEST_F(StorageTest, PathsCannotLeaveTheirRootNorChangeThePackage) {
    packageFiles().writeText("secret", "x");
    const std::string absolute = package().nativePath("secret");
    // A climb at the start, one hidden behind a folder, an absolute path and a name with a zero
    // byte, kept by giving its length. `exists` answers false where the others throw.
    for (const std::string& path :
         {std::string("../package/secret"), std::string("a/../../package/secret"), absolute, std::string("a\0b", 3)}) {
        EXPECT_FALSE(storage().exists(path)) << path;
        EXPECT_THROW(storage().read(path), FileError) << path;
        EXPECT_THROW(storage().writeText(path, "y"), FileError) << path;
        EXPECT_THROW(storage().remove(path), FileError) << path;
    }
    EXPECT_THROW(package().writeText("secret", "y"), FileError);
    EXPECT_EQ(package().readText("sub/../secret"), "x");
    EXPECT_TRUE(package().contains(absolute));
    // A sibling whose name merely begins with the root's: comparing the text alone would let it
    // in.
    EXPECT_FALSE(storage().contains(storage().root().string() + "-other/file"));
}

TEST_F(StorageTest, KeyValuesSurviveARestartAndDamageReadsAsAbsent) {
    const Value stored = Value::record({{"ips", Value::list({"10.0.0.1"})}});
    // As a plain file name this key would climb out of the store's folder.
    keyValues().set("../odd/name", stored);
    restartPlatform();
    EXPECT_TRUE(deepEquals(keyValues().get("../odd/name"), stored));

    // The listing supplies the file's name, so the test need not know how keys become names.
    storage().writeText("values/" + storage().list("values").at(0), "\x0A");
    EXPECT_TRUE(keyValues().get("../odd/name").isUndefined());
}

} // namespace
} // namespace zanderly::platform
