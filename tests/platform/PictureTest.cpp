#include "base/Errors.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/ImageCodec.h"
#include "support/PlatformTest.h"

#include <GLES3/gl3.h>

namespace zanderly::platform {
namespace {

TEST(ImageCodecTest, APngComesBackPremultiplied) {
    Bitmap bitmap(3, 2, 0xFF102030);
    bitmap.setPixel(2, 1, premultiplied(0x80FF8000));
    EXPECT_EQ(bitmap.pixel(2, 1), 0x80804000);
    EXPECT_EQ(decodeImage(encodePng(bitmap)), bitmap);
}

TEST(ImageCodecTest, RefusesWhatIsCutShortHugeOrNoPicture) {
    const Bytes sound = encodePng(Bitmap(30, 20));
    Bytes widePng = sound;
    widePng[17] = 1;
    const Bytes wideJpeg{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC0, 0, 17, 8, 0, 1, 0xF0, 0};
    for (const Bytes& file : {Bytes(), toBytes("GIF89a"), Bytes(sound.begin(), sound.begin() + 45)})
        EXPECT_THROW(decodeImage(file), DecodeError);
    for (const Bytes& file : {widePng, wideJpeg})
        EXPECT_THAT([&] { decodeImage(file); }, testing::ThrowsMessage<DecodeError>("The picture is too large"));
}

struct GpuTest : PlatformTest {
    GpuTest() : PlatformTest({.size = {8, 8}, .realPixels = true}) {}

    /// From the window's own buffer, as 0xRRGGBB.
    static std::uint32_t windowPixel(int x, int y) {
        std::array<std::uint8_t, 4> rgba{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, 7 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
};

TEST_F(GpuTest, TheWindowAndTheScreenshotShowTheOverlayOverTheStageColourOrTheScene) {
    Bitmap overlay(3, 2);
    overlay.setPixel(0, 0, 0xFFFF0000);
    gpu().setOverlay({overlay, 1, 2});
    stage().setColor(0x0000FF);
    const auto expectShown = [this](std::uint32_t behind) {
        frame();
        EXPECT_EQ(windowPixel(1, 2), 0xFF0000);
        EXPECT_EQ(windowPixel(1, 5), behind);
        EXPECT_EQ(gpu().screenshot().pixel(1, 2), 0xFFFF0000);
        EXPECT_EQ(gpu().screenshot().pixel(1, 5), 0xFF000000 | behind);
    };
    expectShown(0x0000FF);

    gpu().requestContext();
    flush();
    gpu().context()->configureBackBuffer(8, 8);
    gpu().context()->clear(0, 1, 0, 1);
    gpu().context()->present();
    expectShown(0x00FF00);

    gpu().loseContext();
    expectShown(0x0000FF);
}

} // namespace
} // namespace zanderly::platform
