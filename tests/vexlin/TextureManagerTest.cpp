/*
 * Follows textures from request to upload, and through failure, disposal, context loss and an
 * inactive application. Requests return a resource at once, and its content comes later, when the
 * test lets files be read. The fixture counts the manager's announcements that nothing is
 * outstanding any more, so most tests check both the state of a resource and how often the
 * announcement came. Videos take another path: their pictures are pushed in by a fake source.
 */
#include "platform/gpu/Gpu.h"
#include "platform/gpu/VideoSource.h"
#include "platform/image/ImageCodec.h"
#include "support/RendererTest.h"
#include "vexlin/textures/UncompressedTextureResource.h"

namespace zanderly::vexlin {
namespace {

using platform::Bitmap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

struct FakeVideo : platform::VideoSource {
    void close() override { isClosed = true; }

    bool isClosed = false;
};

struct TextureManagerTest : RendererTest {
    TextureManagerTest() {
        // Registered before a test asks for anything, so that no announcement is missed.
        device->addListener(events::kTexturesRestored, owner.get(), [this] { ++timesRestored; });
    }

    void readFiles() {
        frame();
        flush();
    }

    TextureManager& textures = device->textureMgr();
    int timesRestored = 0;
};

TEST_F(TextureManagerTest, AnnouncesOnceWhenTheLastRequestedTextureIsUp) {
    addTextureFile(1, Bitmap(8, 4));
    // The second id points to the file of the first, so two resources depend on one picture.
    addTextureFile(2, "textures/1.png", platform::encodePng(Bitmap(8, 4)));
    const auto first = textures.loadTexture(1), sharingItsFile = textures.loadTexture(2);
    EXPECT_EQ(textures.loadTexture(1), first);
    EXPECT_FALSE(first->isLoaded());
    // Until the file is read the resource reports a width of 2, not the picture's 8.
    EXPECT_EQ(first->width(), 2);
    // Pixels may not be set by hand while a file is still due for the same resource.
    EXPECT_THROW(first.as<UncompressedTextureResource>()->loadFromBitmapData(Bitmap(1, 1)), std::logic_error);

    readFiles();
    EXPECT_EQ(first->width(), 8);
    // Id 0 was given no file here and counts as loaded all the same.
    EXPECT_TRUE(first->isLoaded() && sharingItsFile->isLoaded() && textures.loadTexture(0)->isLoaded());
    EXPECT_EQ(timesRestored, 1);
}

TEST_F(TextureManagerTest, RefusesIdsWithoutAUsableUrl) {
    // This id does have a url, but one that does not name a usable picture, and it is refused as
    // if it had none.
    addTextureFile(4, "notes.txt", {});
    EXPECT_THAT([&] { textures.loadTexture(3); }, ThrowsMessage<std::runtime_error>("Missing config for texture '3'"));
    EXPECT_THAT([&] { textures.loadTexture(4); },
                ThrowsMessage<std::runtime_error>("Missing url in config for texture '4'"));
}

TEST_F(TextureManagerTest, FilesThatAreMissingOrDamagedAreLoggedAndNotWaitedFor) {
    const std::pair<std::string, Bytes> files[] = {
        {"garbage.png", toBytes("not a picture")},
        {"signature.atf", toBytes("XYZ and some more")},
        {"format.atf", {'A', 'T', 'F', 0, 0, 0, 6, 2, 2, 1}},
        {"huge.atf", {'A', 'T', 'F', 0, 0, 0, 2, 40, 2, 1}},
        {"short.atf", {'A', 'T', 'F', 0, 0, 0, 2, 10, 9, 1, 0, 0}},
    };
    std::uint32_t id = 1;
    // The url is passed along, so id 1 needs no config. The files below take the ids from 2 on.
    std::vector<Ref<TextureResource>> resources{textures.loadUncompressedTexture(id, "absent.png")};
    for (const auto& [url, bytes] : files) {
        addTextureFile(++id, url, bytes);
        resources.push_back(textures.loadTexture(id));
    }
    readFiles();

    // One problem per resource, in whatever order the reads finish.
    EXPECT_THAT(takeProblems(), UnorderedElementsAre(HasSubstr("absent.png"), HasSubstr("garbage.png"),
                                                     HasSubstr("Invalid ATF."), HasSubstr("Invalid ATF format"),
                                                     HasSubstr("Invalid ATF size"), HasSubstr("Invalid ATF data")));
    for (const auto& resource : resources)
        EXPECT_FALSE(resource->isLoaded());
    // Failed files count as settled. Otherwise the announcement would wait for them for good.
    EXPECT_EQ(timesRestored, 1);
}

TEST_F(TextureManagerTest, ATextureDisposedOnItsWayIsNotWaitedForAndCanBeLoadedAnew) {
    addTextureFile(1, Bitmap(8, 4));
    const auto disposed = textures.loadTexture(1);
    textures.disposeTexture(1);
    // Nothing else was outstanding, so the disposal itself completes the wait.
    EXPECT_EQ(timesRestored, 1);

    const auto again = textures.loadTexture(1);
    readFiles();
    // The file is read for the new resource under the same id, and the old one stays unloaded.
    EXPECT_FALSE(disposed->isLoaded());
    EXPECT_TRUE(again->isLoaded());
    EXPECT_EQ(timesRestored, 2);
}

TEST_F(TextureManagerTest, AfterAContextLossItAnnouncesEvenWithNothingToRead) {
    const auto kept = solidTexture(0xFFFFFFFF);
    // Starting from -1 tells a listener that was not called from one that saw a count of 0.
    int timesRestoredAtRecreation = -1;
    device->addListener(events::kContextRecreated, owner.get(), [&] { timesRestoredAtRecreation = timesRestored; });
    loseContext();
    EXPECT_TRUE(kept->isLoaded());
    // The context is announced first and the textures after it.
    EXPECT_EQ(timesRestoredAtRecreation, 0);
    EXPECT_EQ(timesRestored, 1);
}

TEST_F(TextureManagerTest, AfterAContextLossItWaitsForLoadedAndQueuedFilesAlike) {
    addTextureFile(1, Bitmap(8, 4));
    addTextureFile(2, Bitmap(8, 4));
    const auto loaded = textures.loadTexture(1);
    readFiles();
    const auto queued = textures.loadTexture(2);
    // The first file has already caused an announcement, which must not be counted below.
    timesRestored = 0;

    // Goes to the GPU directly, so the state can be checked before any file is read again.
    platform::gpu().loseContext();
    flush();
    EXPECT_FALSE(loaded->isLoaded());
    EXPECT_EQ(timesRestored, 0);
    readFiles();
    EXPECT_TRUE(loaded->isLoaded() && queued->isLoaded());
    EXPECT_EQ(timesRestored, 1);
}

TEST_F(TextureManagerTest, ReplacingATextureWaitsWhileTheApplicationIsInactive) {
    const auto texture = make<UncompressedTextureResource>(*device);
    texture->loadFromBitmapData(Bitmap(4, 4));
    std::vector<std::string_view> heard;
    // These listeners come after the first upload, so only the replacements are heard.
    for (const auto type : {events::kTextureDisposed, events::kTextureUploaded})
        texture->addListener(type, owner.get(), [&heard, type] { heard.push_back(type); });

    setActive(false);
    texture->loadFromBitmapData(Bitmap(8, 8));
    texture->loadFromBitmapData(Bitmap(16, 16));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(texture->width(), 4);
    setActive(true);
    // Just one exchange takes place on waking up: 16 × 16 replaces 4 × 4, and the 8 × 8 in between
    // is skipped.
    EXPECT_THAT(heard, ElementsAre(events::kTextureDisposed, events::kTextureUploaded));
    EXPECT_EQ(texture->width(), 16);
}

TEST_F(TextureManagerTest, AVideoIsLoadedFromItsFirstPictureAndClosedWithItsTexture) {
    const auto video = make<FakeVideo>();
    const auto texture = textures.createVideoTexture(77, *video);
    EXPECT_FALSE(texture->isLoaded() || texture->canRepeat());
    video->frameReady.dispatch(Bitmap(30, 20));
    EXPECT_EQ(texture->height(), 20);

    loseContext();
    EXPECT_FALSE(texture->isLoaded());
    // A video has no file to read again, so after a loss its texture stays empty until the next
    // picture.
    video->frameReady.dispatch(Bitmap(30, 20));
    EXPECT_TRUE(texture->isLoaded());

    textures.disposeTexture(77);
    // The source can still send pictures after the disposal, and they must not bring the texture
    // back.
    video->frameReady.dispatch(Bitmap(30, 20));
    EXPECT_TRUE(video->isClosed);
    EXPECT_FALSE(texture->isLoaded());
}

} // namespace
} // namespace zanderly::vexlin
