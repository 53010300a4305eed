/*
 * Checks the art packer from the manifest to the pixel. Most packer tests write small YAML
 * manifests into one temporary folder, pack them into another and read the results back, and two
 * of them go on to load the results into a renderer and look at single pixels. The sheet tests
 * skip the manifests and lay out blank rasters directly, and one test measures pieces of the
 * sample package instead of packing its own.
 */
#include "sandbox/pack/art/ArtPacker.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/ArtSources.h"
#include "sandbox/pack/art/Sheets.h"
#include "support/RendererTest.h"
#include "support/TemporaryFolder.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/fonts/FontManager.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"
#include "vexlin/text/Text.h"
#include "vexlin/textures/AssetProfile.h"

#include <fstream>

namespace zanderly::pack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Manifests in one folder, and what they are packed into in another.
class Workshop {
public:
    // The stream is a temporary, so the file is written out and closed by the end of the
    // statement, before a pack can read it. An existing manifest of that name is replaced.
    void writeManifest(const std::string& name, std::string_view yaml) { std::ofstream(sources.path() / name) << yaml; }

    // Reads the manifests afresh but packs into the same root as before, so a second call meets
    // the first one's output. Stale files are removed last, once the packer has said what it
    // makes.
    void packAll() {
        Output output(root.path());
        packArt(ArtSources::read(sources.path()), output);
        output.removeStale();
    }

    Bytes read(std::string_view path) const { return Output(root.path()).read(std::string(path)).value(); }
    Value library(std::string_view name) const {
        return json::decode(asText(read(text::format("package/our_assets/config/{}.cfg", name))));
    }
    Value image(const std::string& name) const {
        return amf3::decode(read("package/popups_assets/image_map.amf"))[name];
    }
    // The sheet's name is looked up in the image map of the latest pack, so a test that wants an
    // earlier sheet must ask before it packs again.
    std::string sheetOf(const std::string& name) const {
        return text::format("package/popups_assets/textures/{}.png", image(name)["spritesheet"]);
    }

    TemporaryFolder sources;
    TemporaryFolder root;
};

// A new fixture is made for each test, and with it two new folders, so no test sees another's
// manifests.
class ArtPackerTest : public testing::Test, public Workshop {};

TEST_F(ArtPackerTest, RefusalsNameTheFileAndLine) {
    constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        {"assets:\n  b: {rect: mauve, size: 9}", "'mauve' is not a colour"},
        {"assets:\n  b: {box: red+200}", "'red+200' is not a colour"},
        {"assets:\n  b: {box: red, radios: 3}", "'radios' means nothing here"},
        {"assets:\n  b: {box: red, radius: w/}", "'w/' is not a number"},
        {"assets:\n  a: {box: red}", "'popups/a' is already made at"},
        {"files:\n  ../b.png: {box: red}", "a name must not lead out"},
        {"clips:\n  b: {box: red, motion: wobble}", "'wobble' is not a motion"},
        {"clips:\n  b: {box: red, labels: {7: late}}", "the animation has no such frame"},
        {"sounds:\n  b: {notes: C4 H4}", "'H4' is not a note"},
    };
    // Gives the cases a sound base: the colour red, the box template and an asset named a. Each
    // case can then fail for its one mistake, and the case that makes a again collides with this
    // one.
    writeManifest("base.yaml", "palette: {red: '#ff0000'}\n"
                               "templates: {box: {with: {color: red}, rect: $color, size: 9}}\n"
                               "assets: {a: {box: }}");
    for (const auto& [yaml, complaint] : kCases) {
        // The same file is overwritten for each case, so one fault is present at a time. The
        // faults stand on the second line of their text, which is the line number expected in the
        // message.
        writeManifest("faulty.yaml", yaml);
        EXPECT_THAT([&] { packAll(); },
                    ThrowsMessage<ContentProblem>(HasSubstr(text::format("faulty.yaml:2: {}", complaint))));
    }
}

TEST_F(ArtPackerTest, RemakesOnlyWhatAChangeTouches) {
    writeManifest("colors.yaml", "palette: {sun: '#ffff00', sea: '#0000ff'}");
    writeManifest("day.yaml", "images: {day: {oval: sun, size: 9}}");
    writeManifest("tide.yaml", "images: {tide: {oval: sea, size: 9}}");
    packAll();
    const std::string day = sheetOf("images/day");
    const std::string tide = sheetOf("images/tide");
    const Bytes tideBefore = read(tide);
    // Serves as a marker: it survives the next pack only if the packer leaves this sheet alone.
    Output(root.path()).write(day, asBytes("left alone"));

    // Only the sea changes, which the tide uses and the day does not, so the tide's sheet must
    // differ and the day's must still hold the marker.
    writeManifest("colors.yaml", "palette: {sun: '#ffff00', sea: '#00ffff'}");
    packAll();
    EXPECT_EQ(asText(read(day)), "left alone");
    EXPECT_NE(read(tide), tideBefore);
    const Value served = amf3::decode(read("server/assets/assets.config.amf"));
    // The sum is taken from the archive as it lies there now, so a configuration left over from
    // the first pack would fail if the archive was made anew.
    EXPECT_EQ(served["packs"][0]["md5"], crypto::md5Hex(read("server/assets/0.zip")));

    // Now the day has its manifest but no sheet, and the tide a sheet but no manifest. The first
    // must be made again although its source is unchanged, and the second must go.
    fs::remove(root.path() / day);
    fs::remove(sources.path() / "tide.yaml");
    packAll();
    EXPECT_THAT(std::string(asText(read(day))), HasSubstr("PNG"));
    EXPECT_FALSE(fs::exists(root.path() / tide));
}

TEST(SheetsTest, ASheetIsNoLargerThanWhatItHoldsInWholeBlocks) {
    const Raster wide = Raster::blank(0, 0, 301, 17);
    const Raster tall = Raster::blank(0, 0, 9, 130);
    const Sheets sheets({{&wide}, {&tall}});
    ASSERT_EQ(sheets.rasters().size(), 1U);
    // Each raster has a border of two pixels; the tall one stands beside the wide one on the first shelf.
    EXPECT_EQ(sheets.rasters()[0].width, 320);
    // The width is 301 + 4 + 9 + 4 = 318, rounded up to 320, and the height is 130 + 4 = 134,
    // rounded up to 136.
    EXPECT_EQ(sheets.rasters()[0].height, 136);
    const Rect tallRegion = sheets.region(1, 0);
    // A region is a fraction of the sheet, so multiplying by the sheet's size gives back the
    // raster's own 9 by 130, without its border.
    EXPECT_DOUBLE_EQ(tallRegion.width * 320, 9);
    EXPECT_DOUBLE_EQ(tallRegion.height * 136, 130);
}

TEST(SheetsTest, RastersOfMixedHeightsArePackedTightlyAndNeverOverlap) {
    const Raster tall = Raster::blank(0, 0, 60, 200);
    const std::vector<Raster> shorts(12, Raster::blank(0, 0, 36, 46));
    std::vector<Sheets::Group> groups{{&tall}};
    // Groups hold pointers to the rasters, which therefore must not move: the vector is complete
    // before the first address is taken.
    for (const Raster& raster : shorts)
        groups.push_back({&raster});
    const Sheets sheets(groups);
    ASSERT_EQ(sheets.rasters().size(), 1U);
    const Raster& sheet = sheets.rasters()[0];
    // Rows as high as the tallest raster on them would leave most of the sheet empty.
    constexpr int kHeld = (60 + 4) * (200 + 4) + 12 * (36 + 4) * (46 + 4);
    // The rasters with their borders take 13056 + 24000 = 37056 pixels, so the sheet may have at
    // most 42614, about 15 percent more.
    EXPECT_LE(sheet.width * sheet.height, kHeld * 23 / 20);

    // The place is that of the raster itself, so the area is widened by the border of two pixels:
    // borders must neither overlap nor leave the sheet.
    const auto areaOf = [&](std::size_t group) {
        const Raster& raster = *groups[group].front();
        const Sheets::Place at = sheets.place(group, 0);
        return Rect{static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(raster.width),
                    static_cast<double>(raster.height)}
            .inflated(2, 2);
    };
    for (std::size_t group = 0; group < groups.size(); ++group) {
        EXPECT_TRUE(Rect(0, 0, sheet.width, sheet.height).contains(areaOf(group))) << group;
        // Comparing with earlier groups only takes each pair once and never a raster with itself.
        for (std::size_t other = 0; other < group; ++other)
            EXPECT_TRUE(areaOf(group).intersection(areaOf(other)).isEmpty()) << group << " " << other;
    }
}

TEST(SheetsTest, RastersThatEachFitBelowTheFirstStillFillASheetNearlySquare) {
    // Each raster costs least below the one before it, so that a sheet grown by that alone becomes a narrow strip
    // with most of its room beside the column of small rasters left empty.
    const Raster first = Raster::blank(0, 0, 300, 300);
    const Raster bar = Raster::blank(0, 0, 568, 60);
    const std::vector<Raster> icons(24, Raster::blank(0, 0, 150, 140));
    std::vector<Sheets::Group> groups{{&first}, {&bar}};
    for (const Raster& raster : icons)
        groups.push_back({&raster});
    const Sheets sheets(groups);
    ASSERT_EQ(sheets.rasters().size(), 1U);
    const Raster& sheet = sheets.rasters()[0];
    constexpr int kHeld = 304 * 304 + 572 * 64 + 24 * 154 * 144;
    // The rasters with their borders take 92416 + 36608 + 532224 = 661248 pixels, and a fifth more
    // is allowed, up to 793497.
    EXPECT_LE(sheet.width * sheet.height, kHeld * 6 / 5) << sheet.width << " x " << sheet.height;
}

TEST(SampleArtTest, PiecesLieWhereTheToolkitExpectsThem) {
    const Value images = amf3::decode(Output(ZANDERLY_PACKAGE_DIR).read("popups_assets/image_map.amf").value());
    const auto areaOf = [&](const std::string& name) {
        const Value entry = images["images/popups/" + name];
        return Rect{entry["offset"]["x"].toNumber(), entry["offset"]["y"].toNumber(), entry["size"]["width"].toNumber(),
                    entry["size"]["height"].toNumber()};
    };
    for (const auto& [style, end, inside] : {std::tuple{"button_green", 40, 37}, {"progressbar_red", 18, 16}}) {
        // The style is a plain character pointer, which cannot be joined to a suffix with a plus;
        // the string can.
        const std::string name = style;
        // The left end lies wholly before the origin and stops at it, from -40 to 0 for the green
        // button, while the inside and the right end begin there. Pieces placed at a common joint
        // thus meet without a gap.
        EXPECT_EQ(areaOf(name + "_left").left(), -end);
        EXPECT_EQ(areaOf(name + "_left").right(), 0);
        EXPECT_EQ(areaOf(name + "_inside").left(), 0);
        EXPECT_EQ(areaOf(name + "_inside").right(), inside);
        EXPECT_EQ(areaOf(name + "_right").left(), 0);
    }
    EXPECT_EQ(areaOf("progressbar_indicator_fill").left(), 0);
    EXPECT_EQ(areaOf("progressbar_indicator_fill").bottom(), 0);
}

/// Shows packed art through the real renderer.
class PackedArtTest : public Workshop, public RendererTest {
protected:
    // Workshop must stay the first base: bases are built in order, and the root folder has to
    // exist when its path is handed to the renderer.
    PackedArtTest() : RendererTest({.size = {128, 96}, .realPixels = true, .packageRoot = root.path() / "package"}) {}

    void load(std::string_view yaml) {
        writeManifest("art.yaml", yaml);
        packAll();
        const Value textures = library("texturesLibrary");
        // The fonts' textures come in a library of their own, and are added to the other textures
        // so that one call configures both.
        for (const auto [id, descriptor] : library("fontsTexturesLibrary").fields())
            textures["textures"].set(id, descriptor);
        device->assetsProfile().fromTexturesStats(textures["stats"]);
        device->textureMgr().loadTexturesConfigFromObject(textures["textures"]);
        device->clipDataMgr().loadClipDataConfigFromObject(library("clipLibrary"));
        device->fontMgr().loadFontsConfigFromObject(library("fontsLibrary"));
    }
};

TEST_F(PackedArtTest, AClipMovesAndCanBeHit) {
    load(
        R"(clips: {ball: {oval: "#ff8000/60", size: 30, frames: 5, motion: {move: [60, 0]}, nodes: {top: [0, 0, 15]}}})");
    const auto clip =
        make<vexlin::Clip>(*device->clipDataMgr().getClipData("ball"), device->materialMgr().materialBasicDefault());
    const Ref<vexlin::Node> node = show(*clip, {30, 40});
    clip->playAnimation("idle", 0, 1);
    frame(12);

    const platform::Bitmap shown = picture();
    // The ball has moved 60 to the right, from 30 to 90, and left black behind. At 60 percent over
    // black, its red 255 becomes 153 and its green 128 becomes 77, which is 0x994D00.
    EXPECT_THAT(shown.pixel(90, 40), IsColor(0x994D00));
    EXPECT_THAT(shown.pixel(30, 40), IsColor(0));
    // Hits are measured from the node at 30, 40, not from where the ball is drawn by now. The
    // first point is 12 away, within the radius of 15; the second is about 18.4 away, outside the
    // oval though inside its square.
    EXPECT_TRUE(node->getHitNode(42, 40));
    EXPECT_FALSE(node->getHitNode(43, 53));
    // The manifest gives 15 as a height above the middle, and the clip holds it with the sign
    // turned.
    EXPECT_EQ(clip->getMetaNode(0).y, -15);
}

TEST_F(PackedArtTest, AFontDrawsWithItsOutline) {
    load("fonts: {round: {texture: 2, family: Quicksand Bold, weight: 0.05, characters: A-Z}}");
    const auto material = make<vexlin::MaterialDistanceFieldOutline>();
    material->setColor(0xFFFFFF);
    material->setOutlineColor(0xFF0000);
    material->setOutlineWidth(0.25);
    const auto letter = make<vexlin::Text>(*material);
    letter->setFont(*device->fontMgr().getFont("round"));
    letter->setFontSize(70);
    letter->setWidthLimit(100);
    letter->setHeightLimit(90);
    letter->setText("I");
    show(*letter, {20, 0});
    frame(4);

    const platform::Bitmap shown = picture();
    // Three points on one row, going right from the letter: its white stem, the red outline beside
    // it, and the black background beyond, which shows that the outline ends.
    EXPECT_THAT(shown.pixel(32, 40), IsColor(0xFFFFFF));
    EXPECT_THAT(shown.pixel(42, 40), IsColor(0xFF0000));
    EXPECT_THAT(shown.pixel(55, 40), IsColor(0));
}

} // namespace
} // namespace zanderly::pack
