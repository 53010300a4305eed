/*
 * Builds text fields and compares the text, children, fonts and places they end up with against
 * fixed values. Markup goes in through the text and its parameters; icons and the line through a
 * text come out as children of the field, while the glyphs are a renderable on its node. The
 * expected places fit letters 10 wide in a box of 200 by 100. Languages are switched on the shared
 * G::fontAtlasMgr, and the tests that need a loaded atlas run some frames first.
 */
#include "gui/MobileUIScale.h"
#include "gui/text/FontAtlasManager.h"
#include "gui/text/GUIUnicodeTextField.h"
#include "link/LanguageManager.h"
#include "support/GuiTest.h"
#include "vexlin/fonts/FontManager.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"
#include "vexlin/text/Text.h"
#include "vexlin/textures/TextureManager.h"
#include "vexlin/textures/TextureResource.h"
#include "views/Layers.h"
#include "views/effects/FloatingText.h"
#include "world/camera/Camera.h"

namespace zanderly::gui {
namespace {

class GuiTextTest : public GuiTest {
protected:
    static Ref<GUITextField> field(std::string_view text, const TextParameters& parameters = {}) {
        return label(text, "title_and_time", {200, 100}, parameters);
    }

    static Ref<vexlin::Text> textOf(const GUITextField& shown) {
        return shown.node().getRenderable(1).as<vexlin::Text>();
    }
};

TEST_F(GuiTextTest, FillsParametersInOrderOfAppearanceAndDecodesEscapes) {
    // The number in the braces does not pick the parameter: the first placeholder takes the 3
    // although it says 1.
    EXPECT_EQ(field("%p{1} of %P{0}", {3, 5})->getText(), "3 of 5");
    // A null parameter and a missing one are treated alike: the placeholder stays, with an
    // exclamation mark before it.
    EXPECT_EQ(field("%p{0} %p{0} %p{1}", {"a", nullptr})->getText(), "a !%p{0} !%p{1}");
    EXPECT_EQ(field("100% %p{} %p{x} a@b %p{")->getText(), "100% %p{} %p{x} a@b %p{");
    EXPECT_EQ(field(R"(a\nb%p{0})", {R"(\")"})->getText(), "a\nb\"");
    EXPECT_EQ(label("loud", "viniette_32", {200, 100})->getText(), "LOUD");
}

TEST_F(GuiTextTest, IconsFillTheRoomOfATabAndFollowTheLayout) {
    setTables(R"({"properties": [{"id": "gold", "img": "coin.png"}]})");
    addImage("coin", {0, 0, 60, 60});
    addImage("icons/star", {0, 0, 15, 15});
    const auto shown = field("a%r{gold}5%i{icons/star}b");
    shown->setHAlign(HAlign::Left);
    EXPECT_EQ(shown->getText(), "a\t5\tb");
    ASSERT_EQ(shown->numChildren(), 2);
    // The letter takes 10 and the tab 30, so the middle of the first tab is 10 + 15 = 25; the next
    // lies a tab and a letter further on, at 65. The coin of 60 is halved to fill the 30.
    EXPECT_EQ(shown->getChildAt(0)->position(), (Point{25, 10}));
    EXPECT_EQ(shown->getChildAt(0)->scaleX(), 0.5);
    EXPECT_EQ(shown->getChildAt(1)->position(), (Point{65, 10}));

    shown->setText("plain");
    EXPECT_EQ(shown->getText(), "plain");
    EXPECT_EQ(shown->numChildren(), 0);
}

TEST_F(GuiTextTest, IconsTakeTheirSizeWhenALateFontArrives) {
    addImage("star", {0, 0, 60, 60});
    G::fontAtlasMgr->setLanguage("JP_JP");
    const auto shown = field("%i{star}");
    frame(5);
    EXPECT_EQ(shown->getChildAt(0)->scaleX(), 0.5);
}

TEST_F(GuiTextTest, TheSameTextIsLaidOutAgainOnlyForOtherParametersOrWrapping) {
    addImage("star", {0, 0, 60, 60});
    const auto shown = field("%i{star} %p{0}", {1});
    const auto star = shown->getChildAt(0);
    shown->setText("%i{star} %p{0}", {1});
    EXPECT_EQ(shown->getChildAt(0), star);
    shown->setText("%i{star} %p{0}", {2});
    EXPECT_EQ(shown->getText(), "\t 2");

    shown->setText("aaaaaaaaaaaaaaa bbbbbbbbbbbbbbb");
    // Two words of 150 do not fit side by side into 200. The same text is set again below, so the
    // new wrapping alone must bring about the layout.
    EXPECT_EQ(shown->getNumLines(), 2);
    shown->setMultiline(false);
    shown->setText("aaaaaaaaaaaaaaa bbbbbbbbbbbbbbb");
    EXPECT_EQ(shown->getNumLines(), 1);
}

TEST_F(GuiTextTest, TheLineThroughATextWaitsForOneAndSpansIt) {
    const auto shown = field("");
    shown->strikeThrough();
    EXPECT_EQ(shown->numChildren(), 0);
    shown->setText("1234");
    frame();
    // Four centred letters cover 80 to 120; the line runs from 78 to 126 and so reaches past both
    // ends.
    EXPECT_EQ(shown->getChildAt(0)->position(), (Point{78, 9}));
    EXPECT_EQ(shown->getChildAt(0)->width(), 48);
    shown->clearStrikeThrough();
    shown->setText("12");
    EXPECT_EQ(shown->numChildren(), 0);
}

TEST_F(GuiTextTest, RowsOfTextsAreLinedUpByTheirOwnWidths) {
    const auto row = GUIUtil::alignTexts({field("1234567890"), field("123456")}, HAlign::Center, VAlign::Middle, 20);
    // The letters count, not the boxes of 200: 100 plus the gap of 20 puts the second text at 120,
    // and half of the whole 180 gives the row's -90.
    EXPECT_EQ(row->getChildAt(1)->position(), (Point{120, -50}));
    EXPECT_EQ(row->x(), -90);
}

TEST_F(GuiTextTest, StylesChooseFontAndOutlineAndALanguageChangeReachesLiveFields) {
    const auto shown = label("a", "buttons_40", {200, 100});
    EXPECT_EQ(textOf(*shown)->font(), device->fontMgr().getFont("grobold"));
    EXPECT_EQ(textOf(*shown)->material().outlineColor(), 0x00FF00U);
    EXPECT_EQ(textOf(*label("a", "unknown", {200, 100}))->material().color(), 0x0000FFU);

    shown->setTextBehaviour("right");
    G::fontAtlasMgr->setLanguage("ZH_ZH");
    EXPECT_EQ(textOf(*shown)->font(), device->fontMgr().getFont("ZH"));
    EXPECT_EQ(textOf(*shown)->horizontalAlignment(), vexlin::Alignment::Center);
}

TEST_F(GuiTextTest, KnowsWhatTheLoadedAtlasesCanShow) {
    const FontAtlasManager& fonts = *G::fontAtlasMgr;
    for (const char* text : {"", "Łódź €5", "Привет", "ÿ"})
        EXPECT_FALSE(fonts.containsUnsupportedCharacter(text)) << text;
    for (const char* text : {"Őr", "日本"})
        EXPECT_TRUE(fonts.containsUnsupportedCharacter(text)) << text;

    G::fontAtlasMgr->setLanguage("jp_jp");
    EXPECT_FALSE(fonts.containsUnsupportedCharacter("日本"));
    // One character that the Japanese atlas lacks is enough to refuse a text that is otherwise
    // covered.
    EXPECT_TRUE(fonts.containsUnsupportedCharacter("日本 1"));
}

TEST_F(GuiTextTest, ChoosingAnotherLanguageLetsGoOfTheOldAtlasBeforeTheReload) {
    constexpr std::uint32_t kJapaneseAtlas = 4;
    G::fontAtlasMgr->setLanguage("JP_JP");
    frame(5);
    // Holding the resource lets the test ask for its state after the switch; no frame runs in
    // between, so the atlas must go at once.
    const Ref<vexlin::TextureResource> atlas = device->textureMgr().loadTexture(kJapaneseAtlas);
    ASSERT_TRUE(atlas->isLoaded());

    G::languageMgr->setLanguageChanged(true);
    G::languageMgr->attemptLanguageChange("en_us");
    EXPECT_FALSE(atlas->isLoaded());
}

TEST_F(GuiTextTest, TheDevicesTextShowsParametersAsWrittenAndTakesTouchesOverItsBox) {
    // The atlases lack the first letter, which is why playerText() picks the device's own text
    // here.
    const auto shown = root->add(playerText("Őr", "title_and_time", {200, 100}));
    ASSERT_TRUE(shown.as<GUIUnicodeTextField>());
    shown->setText("%i{star}%p{0}", {R"(\n)"});
    EXPECT_EQ(shown->getText(), R"(%i{star}\n)");

    int taps = 0;
    shown->onTap(owner.get(), [&] { ++taps; });
    tap({190, 90});
    tap({210, 90});
    EXPECT_EQ(taps, 1);
}

TEST_F(GuiTextTest, AFloatingTextDriftsFadesAndLeavesWithoutBeingHeld) {
    G::camera = make<world::Camera>();
    vexlin::Node& layer = *G::layers->fxLayer;
    using views::FloatingText;
    // The test holds the text only weakly, so the last check fails if anything still keeps it
    // alive after it has left the layer.
    const Weak<FloatingText> floating = make<FloatingText>("-5");
    floating->setLayer(layer).setPosition({100, 200}).setFloatDirection(FloatingText::Direction::FLOAT_DOWN).show();
    // It starts 72 above the given 200 and sinks back towards it, to about 198 by the time it has
    // faded.
    EXPECT_EQ(floating->position(), (Point{100, 128}));
    EXPECT_EQ(floating->getChildAt(0)->scaleX(), G::uiScale->scale() / G::camera->currentZoom() + 0.3);

    wait(2400ms);
    EXPECT_EQ(floating->alpha(), 1);
    wait(500ms);
    EXPECT_LT(floating->alpha(), 0.5);
    EXPECT_NEAR(floating->y(), 198, 2);
    wait(300ms);
    EXPECT_EQ(layer.numChildren(), 0);
    EXPECT_FALSE(floating);
}

} // namespace
} // namespace zanderly::gui
