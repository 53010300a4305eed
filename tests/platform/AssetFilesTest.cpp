/*
 * Checks where asset reads find their bytes and which paths and entries they refuse. The fixture
 * holds one reader over the storage and the package, and the tests change the files beneath it
 * between reads. A later read must therefore notice a pack that has appeared or been replaced
 * since the reader was made.
 */
#include "platform/assets/AssetFiles.h"

#include "support/PlatformTest.h"

#include <zip.h>

namespace zanderly::platform {
namespace {

struct AssetFilesTest : PlatformTest {
    static void writePack(std::initializer_list<std::pair<const char*, std::string_view>> entries) {
        // Truncating replaces an earlier pack instead of adding to it.
        zip_t* pack = zip_open(storage().nativePath(AssetFiles::kPackName).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        ASSERT_NE(pack, nullptr);
        for (const auto& [name, content] : entries) {
            // The zero leaves the buffer with the caller, and libzip reads it only in zip_close,
            // so the contents must live until then. Storing without compression keeps them
            // findable as plain bytes in the pack.
            const auto index = zip_file_add(pack, name, zip_source_buffer(pack, content.data(), content.size(), 0), 0);
            zip_set_file_compression(pack, index, ZIP_CM_STORE, 0);
        }
        zip_close(pack);
    }

    std::string read(const std::string& path) const { return std::string(asText(files.read(path))); }

    const AssetFiles files{storage(), package(), AssetFiles::Pack::Read};
};

TEST_F(AssetFilesTest, ThePackComesBeforeTheUnpackedFolderAndThatBeforeThePackage) {
    packageFiles().writeText("art/a", "package");
    EXPECT_EQ(read("art/a"), "package");
    storage().writeText("asset_exp/art/a", "folder");
    EXPECT_EQ(read("art/a"), "folder");
    writePack({{"art/a", "pack"}});
    EXPECT_EQ(read("art/a"), "pack");
    writePack({{"art/a", "newer pack"}});
    EXPECT_EQ(read("art/a"), "newer pack");
    EXPECT_EQ(AssetFiles(storage(), package(), AssetFiles::Pack::Ignore).read("art/a"), toBytes("folder"));
}

TEST_F(AssetFilesTest, RefusesPathsThatLeaveTheAssetsAndEntriesThatAreDamaged) {
    storage().writeText("secret", "no");
    storage().createFolder("asset_exp");
    writePack({{"../secret", "no"}, {"damaged", "sound content"}, {"art/a", "packed"}});
    Bytes pack = storage().read(AssetFiles::kPackName);
    // Turns "sound" into "round" while the entry's checksum remains that of the old bytes, so
    // reading it has to fail.
    pack[asText(pack).find("sound content")] = 'r';
    storage().write(AssetFiles::kPackName, pack);

    // The secret exists both beside the folder and as a pack entry, so absence cannot explain the
    // refusal. The explicit length of 10 keeps the zero byte in the name; cut off there, it would
    // be art/a, which the pack does hold.
    for (const std::string& path :
         {std::string("../secret"), std::string("art/../../secret"), storage().nativePath("secret").string(),
          std::string("art/a\0.png", 10), std::string("absent"), std::string("damaged")})
        EXPECT_THROW(files.read(path), FileError) << path;
}

} // namespace
} // namespace zanderly::platform
