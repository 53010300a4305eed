/*
 * Takes pictures from bytes to the window: premultiplied ARGB bitmaps are encoded as PNG, decoded,
 * copied and halved, and overlays are drawn over a stage and read back. `TwoPixelPng` builds small
 * files by hand, chunk by chunk, for palettes, colour keys and a filter that PNG does not define.
 * The tests of damaged files patch bytes at fixed offsets, which count on the 8-byte signature and
 * the 25-byte IHDR chunk standing first. The GPU tests draw with `frame()` before they read the
 * window's own buffer, in one test beside `screenshot()`.
 */
#include "base/Compression.h"
#include "base/Errors.h"
#include "platform/Stage.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/ImageCodec.h"
#include "support/PlatformTest.h"

#include <GLES3/gl3.h>

namespace zanderly::platform {
namespace {

TEST(ImageCodecTest, APngComesBackPremultiplied) {
    Bitmap bitmap(3, 2, 0xFF102030);
    // Alpha 128 leaves red at 255 * 128 / 255 = 128 and turns green into 128 * 128 / 255 = 64.25,
    // rounded to 64: hence 0x80804000.
    bitmap.setPixel(2, 1, premultiplied(0x80FF8000));
    EXPECT_EQ(bitmap.pixel(2, 1), 0x80804000);
    EXPECT_EQ(decodeImage(encodePng(bitmap)), bitmap);
}

TEST(BitmapTest, PremultiplyingRoundsEachChannelToTheNearest) {
    // Adding half the divisor before an integer division rounds to the nearest: this is channel *
    // alpha / 255 with both sides doubled, as half of 255 is no whole number. For 128 and 128 it
    // gives 33023 / 510 = 64. There are no ties, since an even product never equals an odd
    // multiple of 255.
    const auto times = [](std::uint32_t channel, std::uint32_t alpha) { return (2 * channel * alpha + 255) / 510; };
    for (std::uint32_t alpha = 0; alpha <= 255; ++alpha) {
        for (std::uint32_t red = 0; red <= 255; ++red) {
            // Red runs through every pair of channel and alpha. Green and blue follow from it with
            // other values, so a channel that leaks into its neighbour shows without loops of
            // their own.
            const std::uint32_t green = 255 - red;
            const std::uint32_t blue = red / 2;
            ASSERT_EQ(premultiplied(alpha << 24 | red << 16 | green << 8 | blue),
                      alpha << 24 | times(red, alpha) << 16 | times(green, alpha) << 8 | times(blue, alpha))
                << alpha << " " << red;
        }
    }
}

/// A PNG of one row of two pixels with 8 bits a sample, as other programs write them.
class TwoPixelPng {
public:
    // Writes the signature and the header: width 2, height 1, 8 bits a sample, the colour type,
    // then zeros for compression, filter method and no interlacing. The row is held back until
    // `file()`, because PLTE and tRNS chunks have to stand before the IDAT chunk.
    TwoPixelPng(std::uint8_t colourType, Bytes row) {
        append(toBytes("\x89PNG\r\n\x1a\n"));
        chunk("IHDR", {0, 0, 0, 2, 0, 0, 0, 1, 8, colourType, 0, 0, 0});
        _row = std::move(row);
    }

    // Appends one chunk: length, kind, data, checksum. The length counts the data alone, while the
    // checksum covers the kind as well. Returns the object so that calls can be chained between
    // the constructor and `file()`.
    TwoPixelPng& chunk(std::string_view kind, const Bytes& data) {
        Bytes kindAndData = toBytes(kind);
        kindAndData.insert(kindAndData.end(), data.begin(), data.end());
        append(bigEndian(static_cast<std::uint32_t>(data.size())));
        append(kindAndData);
        append(bigEndian(crc(kindAndData)));
        return *this;
    }

    // Ends the file, so it comes last and once: it appends IDAT and IEND to the stored bytes. PNG
    // puts a filter number before each row inside the compressed data; 0 means that the samples
    // are stored as they are.
    Bytes file(std::uint8_t filter = 0) {
        Bytes filteredRow{filter};
        filteredRow.insert(filteredRow.end(), _row.begin(), _row.end());
        chunk("IDAT", compression::deflate(filteredRow, compression::Format::Zlib));
        chunk("IEND", {});
        return _file;
    }

private:
    static Bytes bigEndian(std::uint32_t number) {
        return {static_cast<std::uint8_t>(number >> 24), static_cast<std::uint8_t>(number >> 16),
                static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)};
    }

    // The CRC-32 that PNG prescribes, bit by bit with the reflected polynomial. The shift binds
    // tighter than the exclusive or, so the polynomial is applied to the value already shifted.
    static std::uint32_t crc(const Bytes& bytes) {
        std::uint32_t crc = 0xFFFFFFFF;
        for (const std::uint8_t byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? crc >> 1 ^ 0xEDB88320 : crc >> 1;
        }
        return ~crc;
    }

    void append(const Bytes& bytes) { _file.insert(_file.end(), bytes.begin(), bytes.end()); }

    Bytes _file;
    Bytes _row;
};

TEST(ImageCodecTest, PalettesColourKeysAndAlphaChannelsComeOutPremultiplied) {
    constexpr std::uint8_t kPalette = 3;
    constexpr std::uint8_t kTrueColour = 2;
    constexpr std::uint8_t kTrueColourWithAlpha = 6;
    // A colour key for true colour is three 16-bit samples, high byte first, so this names the
    // colour 9, 9, 9.
    const Bytes grey{0, 9, 0, 9, 0, 9};
    // In turn: a palette whose second entry has alpha 0; a colour key that blanks the pixel equal
    // to it and leaves the blue one opaque; true colour without a key, where both stay opaque; and
    // an alpha channel. In the last, 255, 128, 0 with alpha 128 becomes 0x80804000, and blue with
    // alpha 0 becomes plain 0, its colour gone.
    const struct {
        Bytes file;
        std::array<std::uint32_t, 2> pixels;
    } cases[] = {
        {TwoPixelPng(kPalette, {0, 1}).chunk("PLTE", {255, 0, 0, 9, 9, 9}).chunk("tRNS", {255, 0}).file(),
         {0xFFFF0000, 0}},
        {TwoPixelPng(kTrueColour, {9, 9, 9, 0, 0, 255}).chunk("tRNS", grey).file(), {0, 0xFF0000FF}},
        {TwoPixelPng(kTrueColour, {0, 255, 0, 0, 0, 255}).file(), {0xFF00FF00, 0xFF0000FF}},
        {TwoPixelPng(kTrueColourWithAlpha, {255, 128, 0, 128, 0, 0, 255, 0}).file(), {0x80804000, 0}},
    };
    for (const auto& [file, pixels] : cases) {
        const Bitmap decoded = decodeImage(file);
        ASSERT_EQ(decoded.width(), 2);
        EXPECT_EQ(decoded.pixel(0, 0), pixels[0]);
        EXPECT_EQ(decoded.pixel(1, 0), pixels[1]);
    }
}

/// Gradients and noise, with every kind of alpha: the encoder then stores its rows with each of the four filters that
/// predict a byte from its neighbours, and its data in several chunks.
TEST(ImageCodecTest, ALargePictureComesBackWhateverFiltersItsRowsWereStoredWith) {
    Bitmap picture(203, 61);
    std::uint32_t noise = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Unsigned arithmetic wraps, so the same seed gives the same noise on every run.
            noise = noise * 1103515245 + 12345;
            // Rows 0 to 19 are opaque, rows 20 to 39 take noise as alpha, and the rest climb by 5
            // a column and wrap: column 52 gives 260 & 0xFF = 4.
            const std::uint32_t alpha = y < 20 ? 0xFF : y < 40 ? noise >> 24 : (x * 5) & 0xFF;
            // The gradient's channels stay within their bytes: at most 99 * 2 = 198 for red and 60
            // * 4 = 240 for green.
            const std::uint32_t colour = x < 100 ? (x * 2) << 16 | (y * 4) << 8 | ((x + y) & 0xFF) : noise & 0xFFFFFF;
            picture.setPixel(x, y, premultiplied(alpha << 24 | colour));
        }
    }
    EXPECT_EQ(decodeImage(encodePng(picture)), picture);
}

TEST(BitmapTest, ACopyOfADecodedPictureHasPixelsOfItsOwn) {
    const Bitmap original(2, 1, 0xFF123456);
    Bitmap decoded = decodeImage(encodePng(original));
    // One copy is constructed and one assigned before `decoded` changes, and each picture is then
    // written to or compared, so pixels shared between any two would show.
    Bitmap copy = decoded;
    copy.setPixel(0, 0, 0);
    Bitmap assigned;
    assigned = decoded;
    decoded.setPixel(1, 0, 0);
    EXPECT_EQ(copy.pixel(1, 0), 0xFF123456);
    EXPECT_EQ(assigned, original);
    const Bitmap moved = std::move(decoded);
    EXPECT_EQ(moved.pixel(0, 0), 0xFF123456);
    EXPECT_EQ(moved.pixel(1, 0), 0u);
}

TEST(BitmapTest, HalvingAveragesEachSquareOfFourAndNeedsEvenSides) {
    Bitmap bitmap(4, 2, 0xFF102030);
    const std::uint32_t square[] = {0xFF000000, 0xFF0000FF, 0x80800000, 0}; // black, blue, half red, nothing
    for (int i = 0; i < 4; ++i)
        bitmap.setPixel(i % 2, i / 2, square[i]);

    const Bitmap half = halved(bitmap);
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    // Red is (0 + 0 + 128 + 0 + 2) / 4 = 32 and blue (0 + 255 + 0 + 0 + 2) / 4 = 64; the 2 rounds
    // to the nearest.
    EXPECT_EQ(half.pixel(0, 0), 0xA0200040) << "(255 + 255 + 128 + 0 + 2) / 4 of alpha, and so on";
    EXPECT_EQ(half.pixel(1, 0), 0xFF102030);
    EXPECT_THROW(halved(Bitmap(3, 2)), std::invalid_argument);
    EXPECT_THROW(halved(Bitmap(2, 1)), std::invalid_argument);
}

TEST(ImageCodecTest, RefusesWhatIsCutShortHugeOrNoPicture) {
    const Bytes sound = encodePng(Bitmap(30, 20));
    Bytes widePng = sound;
    // The width fills bytes 16 to 19, high byte first, so a 1 in byte 17 adds 65536 to the 30.
    widePng[17] = 1;
    // An empty APP0 segment, then a frame header of height 1 and width 0xF000 = 61440. The bytes
    // end there, so the size has to be judged before the rest is missed.
    const Bytes wideJpeg{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC0, 0, 17, 8, 0, 1, 0xF0, 0};
    // PNG defines filters 0 to 4.
    const Bytes unknownFilter = TwoPixelPng(6, {1, 2, 3, 4, 5, 6, 7, 8}).file(5);
    for (const Bytes& file : {Bytes(), toBytes("GIF89a"), Bytes(sound.begin(), sound.begin() + 45), unknownFilter})
        EXPECT_THROW(decodeImage(file), DecodeError);
    for (const Bytes& file : {widePng, wideJpeg})
        EXPECT_THAT([&] { decodeImage(file); }, testing::ThrowsMessage<DecodeError>("The picture is too large"));

    // A chunk that claims more than the file holds, of a picture that only the general decoder takes.
    Bytes overlong = TwoPixelPng(2, {1, 2, 3, 4, 5, 6}).file();
    ASSERT_EQ(asText(ByteView(overlong).subspan(37, 4)), "IDAT");
    // Byte 33 is the top byte of the IDAT length, which now claims more than 1.6 billion bytes.
    overlong[33] = 0x61;
    Bytes headless = TwoPixelPng(2, {1, 2, 3, 4, 5, 6}).file();
    // Leaves 6 of the 8 bytes that give a chunk's length and kind.
    headless.resize(33 + 6);
    for (const Bytes& file : {overlong, headless})
        EXPECT_THAT([&] { decodeImage(file); }, testing::ThrowsMessage<DecodeError>("The picture is cut short"));
    // The same picture undamaged decodes, so the refusals above come from the damage.
    EXPECT_EQ(decodeImage(TwoPixelPng(2, {1, 2, 3, 4, 5, 6}).file()).pixel(1, 0), 0xFF040506);

    // Only a JPEG by its first bytes: read as the drawing that follows, it would be a picture.
    Bytes drawing{0xFF, 0xD8, 0xFF, 0xC2, 1, 1, 1, 1, 1, 1, 1};
    const Bytes svg = toBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                              R"(<rect width="4" height="4" fill="red"/></svg>)");
    drawing.insert(drawing.end(), svg.begin(), svg.end());
    EXPECT_THROW(decodeImage(drawing), DecodeError);
}

struct GpuTest : PlatformTest {
    GpuTest() : PlatformTest({.size = {8, 8}, .realPixels = true}) {}

    /// From the window's own buffer, as 0xRRGGBB.
    static std::uint32_t windowPixel(int x, int y) {
        std::array<std::uint8_t, 4> rgba{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // OpenGL counts rows from the bottom and the window is 8 high, so row 2 from the top is
        // row 5 here.
        glReadPixels(x, 7 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
};

TEST_F(GpuTest, TheWindowAndTheScreenshotShowTheOverlayOverTheStageColourOrTheScene) {
    Bitmap overlay(3, 2);
    overlay.setPixel(0, 0, 0xFFFF0000);
    gpu().setOverlay({overlay, 1, 2});
    stage().setColor(0x0000FF);
    // The overlay's red corner lands at (1, 2), where the overlay is placed. Its two rows end at
    // row 3, so (1, 5) shows what lies behind it.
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

TEST_F(GpuTest, EachNewOverlayReplacesTheLastAndHandsBackItsPicture) {
    stage().setColor(0x0000FF);
    std::uint32_t previous = 0;
    for (const std::uint32_t color : {0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF}) {
        // `setOverlay` returns the picture it replaces, and `std::exchange` yields the colour of
        // the round before while storing this one: 0 at first, then red, then green. White comes
        // back from the empty overlay after the loop.
        EXPECT_EQ(gpu().setOverlay({Bitmap(8, 8, color), 0, 0}).pixel(0, 0), std::exchange(previous, color));
        frame();
        EXPECT_EQ(windowPixel(4, 4), color & 0xFFFFFF);
    }
    EXPECT_EQ(gpu().setOverlay({}).pixel(0, 0), 0xFFFFFFFF);
    frame();
    EXPECT_EQ(windowPixel(4, 4), 0x0000FF);
}

using FirstFrameTest = PlatformTest;

TEST_F(FirstFrameTest, TheWindowStaysUnshownUntilThereIsSomethingToShow) {
    // The cast holds as long as the fixture's window is a `FakeWindow`, which counts the buffer
    // swaps.
    const auto& window = static_cast<const FakeWindow&>(stage().window());
    frame(3);
    EXPECT_EQ(window.swaps, 0) << "a bare stage colour would flash before the splash";
    gpu().setOverlay({Bitmap(2, 2, 0xFFFF0000), 0, 0});
    frame();
    EXPECT_EQ(window.swaps, 1);
    gpu().setOverlay({});
    frame();
    EXPECT_EQ(window.swaps, 2) << "once shown, every frame is";
}

} // namespace
} // namespace zanderly::platform
