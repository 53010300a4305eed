/*
 * Tests bitmap fonts and the texts laid out with them, from loading through line breaking,
 * alignment and scaling to hits and pixels. A mixin adds a small font and its atlas to either the
 * plain or the pixel fixture. Fonts arrive some frames after they are asked for, so a helper sets
 * up a text, lets frames pass and only then hands it out. Glyphs advance by 10 and lines by 40 at
 * size 32, which makes the expected numbers easy to work out by hand.
 */
#include "vexlin/text/Text.h"

#include "base/Json.h"
#include "support/RendererTest.h"
#include "vexlin/fonts/BitmapFont.h"
#include "vexlin/fonts/FontManager.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"

namespace zanderly::vexlin {
namespace {

using testing::ElementsAre;

// Has to equal the "texture" number in the font file below, since the font finds its atlas by this
// id.
constexpr std::uint32_t kAtlasId = 7;

/// Every letter is 10 × 20, and 'o' alone lies where the atlas has a distance between outline and fill.
constexpr std::string_view kFontFile = R"({"name": "blocks", "lineHeight": 40, "base": 32, "texture": 7, "glyphs": [
    [32, 0, 0, 0, 0, 0, 0, 10], [97, 2, 2, 99, 99, 0, 0, 99], [97, 2, 2, 10, 20, 0, 0, 10.9],
    [98, 2, 2, 10, 20, 0, 0, 10], [99, 2, 2, 10, 20, 0, 0, 10], [100, 2, 2, 10, 20, 0, 0, 10],
    [111, 20, 2, 10, 20, 0, 0, 10], [26085, 2, 2, 10, 20, -3.5, 4, 10]]})";

platform::Bitmap atlas() {
    platform::Bitmap bitmap(32, 64, 0xFFFF0000);
    for (int y = 0; y < bitmap.height(); ++y) {
        // The right half holds the value between outline and fill. The glyph of 'o' starts at x 20
        // and lies in it, while the other letters span x 2 to 12 in the left half.
        for (int x = 16; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, 0xFF600000);
    }
    return bitmap;
}

template <class Fixture>
class WithFont : public Fixture {
protected:
    WithFont() {
        // The base class depends on the template parameter, so its members are found only through
        // this.
        this->addTextureFile(kAtlasId, atlas());
        addFontFile("blocks", kFontFile);
    }

    void addFontFile(const std::string& name, std::string_view content) {
        this->packageFiles().write(name + ".fnt", asBytes(content));
        // The record keeps the fonts added earlier, and the whole of it is handed to the manager
        // each time.
        _library.set(name, this->descriptorOf(name + ".fnt"));
        this->device->fontMgr().loadFontsConfigFromObject(_library);
    }

    Ref<Font> font(std::string_view name = "blocks") { return this->device->fontMgr().getFont(name); }

    /// A wrapping text at the font's base size. It is set up before the font has arrived.
    Ref<Text> newText(std::string_view string, double width, double height = 100) {
        auto text = make<Text>(*this->device->materialMgr().newMaterialDistanceFieldOutline());
        text->setFont(*font());
        text->setWordWrap(true);
        text->setFontSize(32);
        text->setWidthLimit(width);
        text->setHeightLimit(height);
        text->setText(string);
        // These frames let the font file and its atlas arrive, so callers can measure at once.
        this->frame(3);
        return text;
    }

private:
    Value _library = Value::record();
};

using TextTest = WithFont<RendererTest>;
using TextPixelTest = WithFont<PixelTest>;

/// The string with a bar before each letter that starts a lower line.
std::string linesOf(const Text& text) {
    const std::string string = text.text();
    std::string lines;
    // Goes by the characters placed, not by the string's length, as a layout may leave out the
    // tail. The same index is used for the string, so each character must take one byte.
    for (std::size_t i = 0; i < text.layout().numPlaced; ++i) {
        if (i > 0 && text.getCharacterY(i) > text.getCharacterY(i - 1))
            lines += '|';
        lines += string[i];
    }
    return lines;
}

TEST_F(TextTest, AFontIsLoadedOnceItsFileAndItsAtlasAreThere) {
    const auto blocks = font();
    EXPECT_FALSE(blocks->isLoaded());
    // The context goes while the font is still loading, which must not keep it from arriving.
    loseContext();
    frame();
    ASSERT_TRUE(blocks->isLoaded());
    EXPECT_EQ(font(), blocks);
    // The file lists 'a' twice, and the later entry counts. Its advance of 10.9 is cut to 10.
    EXPECT_EQ(blocks->glyph(u'a')->xadvance, 10);
    // The glyph starts at (2, 2) and measures 10 × 20, so it ends at 12 of 32 across and 22 of 64
    // down.
    EXPECT_EQ(blocks->glyph(u'a')->uvRight, 12.0f / 32);
    EXPECT_EQ(blocks->glyph(u'a')->uvBottom, 22.0f / 64);
    // Cutting goes towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(blocks->glyph(u'日')->xoffset, -3);
    EXPECT_FALSE(blocks->glyph(u'z'));
}

TEST_F(TextTest, AFontFollowsItsAtlasWhenThatIsDisposed) {
    const auto blocks = make<BitmapFont>(*device);
    blocks->fromObject(json::decode(kFontFile));
    // The atlas is disposed of once before the font has loaded and once after.
    for (const bool wasLoaded : {false, true}) {
        ASSERT_EQ(blocks->isLoaded(), wasLoaded);
        device->textureMgr().disposeTexture(kAtlasId);
        blocks->requestTexture();
        frame(2);
        EXPECT_TRUE(blocks->isLoaded());
        // A font that held on to the disposed resource would fail here.
        EXPECT_TRUE(blocks->textureResource()->isLoaded());
    }
}

TEST_F(TextTest, ABadFontNeverLoadsAndItsTextsDrawNothing) {
    EXPECT_THAT([&] { font("title"); }, testing::ThrowsMessage<std::runtime_error>("No font config for name 'title'."));
    addFontFile("garbage", "{");
    // Each of these two files differs from the good one in a single field: a base size of 0, or an
    // atlas id that has no texture.
    addFontFile("sizeless", text::replaceFirst(kFontFile, "\"base\": 32", "\"base\": 0"));
    addFontFile("atlasless", text::replaceFirst(kFontFile, "\"texture\": 7", "\"texture\": 8"));
    for (const char* name : {"garbage", "sizeless", "atlasless"}) {
        const auto text = make<Text>(*make<MaterialDistanceFieldOutline>());
        text->setFont(*font(name));
        text->setText("ab");
        show(*text, {10, 10});
        frame(3);
        // Taking the problems also empties the list, so each font has to report exactly one of its
        // own.
        EXPECT_EQ(takeProblems().size(), 1u) << name;
        EXPECT_FALSE(text->font()->isLoaded()) << name;
        EXPECT_EQ(device->stats().drawnTriangles, 0) << name;
    }
}

TEST_F(TextTest, BreaksLines) {
    const struct {
        std::string_view string;
        double width;
        // A space stays on the upper line, while a line feed counts as the first character of the
        // lower one. "ab cd" needs 50, so a limit of 35 breaks it, but "abc" stays whole at 25
        // although it takes 30. NaN sets no limit.
        std::string_view lines;
    } cases[] = {
        {"ab cd", 35, "ab |cd"},      {"abc", 25, "abc"},
        {"abcdabc", 25, "abc|dab|c"}, {"a\nb", 100, "a|\nb"},
        {"a??? b", 25, "a??? b"},     {"   abc", 25, "   abc"},
        {"ab cd", 0, "a|b "},         {"ab cd ab", kNaN, "ab cd ab"},
    };
    for (const auto& each : cases) {
        const auto text = newText(each.string, each.width);
        EXPECT_EQ(linesOf(*text), each.lines);
        EXPECT_EQ(text->numLines(), std::ranges::count(each.lines, '|') + 1) << each.string;
    }
}

TEST_F(TextTest, AlignsLinesAndThenTheBlock) {
    const auto text = newText("ab cd?", 35);
    // The trailing space does not count towards the width: "ab" and "cd" take 20 each, and two
    // lines of 40 make 80.
    EXPECT_EQ(text->getBounds(), (Rect{0, 0, 20, 80}));
    EXPECT_EQ(text->getCharBoundaries(1), (Rect{10, 0, 10, 20}));
    // A space has its advance as width but no height. The '?' below has no glyph and therefore no
    // size at all.
    EXPECT_EQ(text->getCharBoundaries(2), (Rect{20, 0, 10, 0}));
    EXPECT_EQ(text->getCharBoundaries(5).size(), Size{});

    text->setHorizontalAlignment(Text::CENTER);
    text->setVerticalAlignment(Text::BOTTOM);
    // Centred, the lines start at (35 - 20) / 2 = 7.5, and at the bottom the block starts at 100 -
    // 80 = 20. So 'd', second on the second line, lies at 7.5 + 10 and 20 + 40.
    EXPECT_EQ(text->getBounds(), (Rect{7.5, 20, 20, 80}));
    EXPECT_EQ(text->getCharBoundaries(4).topLeft(), (Point{17.5, 60}));

    text->setWidthLimit(100);
    text->setText("ab cd\na");
    EXPECT_EQ(text->getCharacterX(0), 25);
    EXPECT_EQ(text->getCharacterX(6), 40);
    text->setText("");
    // An empty text still reports a width of 1, not 0.
    EXPECT_EQ(text->getBounds().width, 1);
}

TEST_F(TextTest, ShrinksAndGrowsToItsBox) {
    const auto tall = newText("a\nb", 100, 70);
    tall->setUpscaleToLimits(true);
    // Growing alone does not shrink a text, so it stays 10 taller than its box.
    EXPECT_EQ(tall->getBounds().height, 80);
    tall->setDownscaleToLimits(true);
    EXPECT_DOUBLE_EQ(tall->getBounds().height, 70);
    // Slightly more than the plain ratio 70 / 80 = 0.875, so the scale of the glyphs cannot be
    // read off the bounds.
    EXPECT_DOUBLE_EQ(tall->layout().glyphScale, 0.8859375);
    tall->setUpscaleToLimits(false);
    // This is 0.81 of the line height of 40. Two such lines take 64.8, and without growing the
    // rest of the 70 stays free.
    EXPECT_DOUBLE_EQ(tall->getCharacterY(2), 32.4);
    tall->setHeightLimit(-5);
    EXPECT_EQ(tall->getBounds().height, 0);

    const auto wide = newText("abcd", 20);
    wide->setWordWrap(false);
    wide->setHorizontalAlignment(Text::CENTER);
    wide->setDownscaleToLimits(true);
    // Four letters need 40 and get 20, so they are halved: the last one starts at 3 × 5 and
    // measures 5 × 10.
    EXPECT_EQ(wide->getCharBoundaries(3), (Rect{15, 0, 5, 10}));
    EXPECT_EQ(wide->getBounds(), (Rect{0, 0, 20, 20}));
}

TEST_F(TextTest, IsHitAnywhereInItsBoxIfItHasOne) {
    const auto node = show(*newText("a", 60, 50));
    show(*newText("a", kNaN, kNaN));
    render();
    EXPECT_EQ(device->rootNode().getHitNode(55, 45), node);
    // The second text was added later and has a letter here too, but without limits it has no box
    // and lets the hit through.
    EXPECT_EQ(device->rootNode().getHitNode(5, 5), node);
    EXPECT_FALSE(device->rootNode().getHitNode(65, 45));
}

TEST_F(TextPixelTest, DrawsWrappedTextWithFillAndOutlineInOneBatch) {
    const auto text = newText("ao bo", 35);
    text->material().setColor(0x4F9F2C);
    text->material().setOutlineColor(0x0000FF);
    const auto node = show(*text, {10, 10});
    const platform::Bitmap shown = picture();
    // In order: the fill of 'a', the outline at 'o', the gap between the lines (the upper glyphs
    // end at y 30 and the lower ones start at 50), and the fill of 'b'.
    EXPECT_THAT((std::vector{shown.pixel(15, 20), shown.pixel(25, 20), shown.pixel(15, 40), shown.pixel(15, 60)}),
                ElementsAre(IsColor(0x4F9F2C), IsColor(0x0000FF), IsColor(0), IsColor(0x4F9F2C)));
    EXPECT_EQ(device->stats().drawCalls, 1);
    loseContext();
    EXPECT_EQ(picture(), shown);

    text->material().setOutlineWidth(-1);
    node->setAlpha(0.5);
    const platform::Bitmap faded = picture();
    // Half of each channel over black: 4F, 9F and 2C become 27, 4F and 16. Without an outline
    // nothing of 'o' is left to see.
    EXPECT_THAT(faded.pixel(15, 20), IsColor(0x274F16));
    EXPECT_THAT(faded.pixel(25, 20), IsColor(0));
}

} // namespace
} // namespace zanderly::vexlin
