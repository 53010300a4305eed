/*
 * Prepares the game's fixture for interface tests: plain white textures, one font file under
 * several names, a few text styles, and an application that counts as started. The constructor
 * installs the art and fonts first, then attaches the test's root to the interface layer and sets
 * up input. The helpers afterwards let a test register further images and read back where an
 * image's corners ended up.
 */
#include "support/GuiTest.h"

#include "base/Json.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/text/FontAtlasManager.h"
#include "shell/Application.h"
#include "shell/input/UserInputManager.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/fonts/FontManager.h"
#include "views/Layers.h"

namespace zanderly {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kLastFontAtlas = 5;

Value fontFile() {
    const Value glyphs = Value::list({Value::list({int{'\t'}, 0, 0, 0, 0, 0, 0, 30})});
    // Printable ASCII from space to tilde, 95 characters, shares one glyph box, so a layout
    // depends on how many characters there are and not on which.
    for (int code = ' '; code <= '~'; ++code)
        glyphs.push(Value::list({code, 0, 0, 10, 20, 0, 0, 10}));
    return Value::record({{"name", "test"}, {"lineHeight", 40}, {"base", 32}, {"texture", 1}, {"glyphs", glyphs}});
}

/// The game as the toolkit's tests see it: shown, with no village, so that a touch goes down the game's own road.
class ShownGame final : public shell::Application {
public:
    bool gameStarted() const override { return true; }
    void continueInit() override {}
    void init() override {}
    void reload() override {}
    void tellBeforeStart(std::string) override {}
};

} // namespace

GuiTest::GuiTest(PlatformOptions options) : GameTest(std::move(options)) {
    for (const std::uint32_t sheet : {kSheet, kOtherSheet})
        addTextureFile(sheet, platform::Bitmap(4, 4, kWhite));
    addAsset("gui_icon_flat_cancel", {-32, -32, 64, 64});
    installFonts();

    // The throbber has no art here.
    device->clipDataMgr().getClipData("fx_trobber");
    // Discards what was reported so far, so that the clip missing here does not count against the
    // test.
    takeProblems();

    G::layers->guiLayer->addChild(root->node());
    // Replaces the app::Main that the base constructor installed.
    G::main = make<ShownGame>();
    G::inputMgr = make<shell::UserInputManager>();
    G::inputMgr->init();
}

void GuiTest::installFonts() {
    for (std::uint32_t atlas = 1; atlas <= kLastFontAtlas; ++atlas)
        addTextureFile(atlas, platform::Bitmap(32, 32, kWhite));
    packageFiles().write("fonts/test.json", asBytes(json::encode(fontFile())));
    const Value library = Value::record();
    // The names all lead to the same file, so the choice of font or language does not change the
    // glyphs.
    for (const char* name : {"grobold", "avenir_heavy_condensed", "avenir_medium_condensed", "ZH", "JP", "KO"})
        library.set(name, descriptorOf("fonts/test.json"));
    device->fontMgr().loadFontsConfigFromObject(library);

    gui::TextUtil::onStylesLoaded(json::decode(R"({
        "title_and_time": {"font": "Text", "size": 32, "color": 255},
        "buttons_40": {"font": "GROBOLD", "size": 32, "color": 16777215,
                       "filters": [{"type": "bevel"}, {"type": "glow", "color": 65280, "blurX": 4}]},
        "buttons_grey_40": {"font": "GROBOLD", "size": 32, "color": 8421504},
        "viniette_32": {"font": "Text", "size": 32}})"));
    G::fontAtlasMgr->setLanguage("EN_US");
    for (const char* name : {"grobold", "avenir_medium_condensed"})
        device->fontMgr().getFont(name);
    frame(5);
}

// Place gives the offset from the image's origin and the size: {-32, -32, 64, 64} is centred on
// it. The uv range covers the whole sheet.
void GuiTest::addImage(const std::string& name, Rect place, std::uint32_t sheet) {
    _imageMap.set("images/" + name,
                  Value::record({{"spritesheet", sheet},
                                 {"uv", Value::list({0, 0, 1, 1})},
                                 {"offset", Value::record({{"x", place.x}, {"y", place.y}})},
                                 {"size", Value::record({{"width", place.width}, {"height", place.height}})}}));
    // The map keeps the images added before and is loaded again as a whole, so they stay known.
    gui::GUITextureManager::current()->loadRegionsMapFromAMF(_imageMap);
}

// Each piece has its own origin. With a cap width of 8, the left piece runs from -8 to 0 and the
// right one from 0 to 8; all three reach from -10 to 10 in height.
void GuiTest::addThreePieces(const std::string& style, double capWidth, double insideWidth) {
    addAsset(style + "_left", {-capWidth, -10, capWidth, 20});
    addAsset(style + "_inside", {0, -10, insideWidth, 20});
    addAsset(style + "_right", {0, -10, capWidth, 20});
}

std::vector<Point> GuiTest::cornersOf(const gui::GUIImage& image) {
    std::vector<Point> points;
    // The middle two corners are swapped: the second point returned is corner 2 and the third is
    // corner 1. Expected lists must follow this order.
    for (const int index : {0, 2, 1, 3}) {
        const vexlin::Image::Corner& corner = image.image()->corners()[index];
        points.push_back({static_cast<double>(corner.x), static_cast<double>(corner.y)});
    }
    return points;
}

} // namespace zanderly
