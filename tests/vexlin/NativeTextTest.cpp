/*
 * Renders red text into an 800 by 100 picture and measures where its pixels land, because the
 * shapes of the glyphs depend on the font. The view covers the whole picture, so alignment can be
 * checked against the picture's edges, with a few pixels allowed for glyph margins. Changes to the
 * text take effect at the next drawing, which ink() and picture() bring about.
 */
#include "vexlin/text/NativeText.h"

#include "support/RendererTest.h"

namespace zanderly::vexlin {
namespace {

/// The box around the pixels that have much of one colour's bits.
Rect inkOf(const platform::Bitmap& picture, std::uint32_t highBit) {
    // Each hit adds a box one pixel wide and high, so right and bottom lie just past the last
    // inked pixel. Without ink the default Rect is returned, which the disposal check reads as
    // empty.
    Rect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) & highBit)
                ink = ink.united({static_cast<double>(x), static_cast<double>(y), 1, 1});
        }
    }
    return ink;
}

constexpr std::uint32_t kRedBit = 0x800000;

class NativeTextTest : public PixelTest {
protected:
    NativeTextTest() : PixelTest({800, 100}) {
        text->setViewWidth(800);
        text->setViewHeight(100);
        text->setFontSize(30);
        text->setColor(0xFFFF0000);
        text->setText("Привет");
        show(*text);
    }

    Rect ink() { return inkOf(picture(), kRedBit); }

    const Ref<NativeText> text = make<NativeText>(*device, device->materialMgr().materialBasicAlphaDefault());
};

TEST_F(NativeTextTest, DrawsAnyScriptAlignedInItsViewAndAgainAfterAContextLoss) {
    EXPECT_NEAR(ink().left(), 0, 5);
    EXPECT_NEAR(ink().width, text->textWidth(), 8);
    EXPECT_LT(ink().bottom(), 45);

    text->setHorizontalAlignment(Alignment::End);
    text->setVerticalAlignment(Alignment::End);
    EXPECT_NEAR(ink().right(), 800, 5);
    EXPECT_GT(ink().top(), 55);

    text->setHorizontalAlignment(Alignment::Center);
    const platform::Bitmap centred = picture();
    EXPECT_NEAR(ink().center().x, 400, 3);
    // The text has been moved to the bottom of the view, yet a point there finds no node.
    EXPECT_FALSE(device->rootNode().getHitNode(400, 80));
    loseContext();
    EXPECT_EQ(picture(), centred);

    text->dispose();
    // A disposed text must stay gone even when the context is rebuilt, unlike the live one above.
    loseContext();
    EXPECT_TRUE(ink().isEmpty());
}

TEST_F(NativeTextTest, ATextWiderThanThePictureIsShownWhole) {
    text->setText("ШШШШШШШШШШШШШШШШШШШШШШ");
    // Stops the test if the font makes the text too narrow, since the width check would then prove
    // nothing about long texts.
    ASSERT_GT(text->textWidth(), NativeText::kMaxPictureSide);
    EXPECT_NEAR(ink().width, text->textWidth(), 10);
}

TEST_F(NativeTextTest, ShrinksToItsViewAndStaysSmall) {
    // Taken before shrinking, while the width still belongs to size 30. A width of 100, for
    // example, would give 30 * 50 / 110 = 13.6.
    const double fitting = 30 * 50 / (1.1 * text->textWidth());
    text->setViewWidth(50);
    text->setDownscaleToViewSize(true);
    EXPECT_LE(ink().right(), 50);
    EXPECT_NEAR(text->fontSize(), fitting, 0.01);

    text->setText("Да");
    render();
    // The shorter text would fit at a larger size, but the font does not grow back.
    EXPECT_NEAR(text->fontSize(), fitting, 0.01);
}

} // namespace
} // namespace zanderly::vexlin
