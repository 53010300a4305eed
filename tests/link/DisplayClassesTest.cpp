/*
 * Checks how AssetManager looks up display classes and how it chooses the detail at which a
 * picture is kept.
 */
#include "link/assets/AssetManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/image/ImageCodec.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using DisplayClasses = LinkTest;

TEST_F(DisplayClasses, AMissingDisplayClassIsReportedOnlyWhenAskedAndCannotBeMade) {
    EXPECT_TRUE(G::assetMgr->getAsset("anim_trogger"));
    // Passing false keeps the lookup silent; without it the same miss is reported.
    EXPECT_FALSE(G::assetMgr->getClass("nothing", false));
    EXPECT_THAT(takeContentErrors(), testing::IsEmpty());
    EXPECT_FALSE(G::assetMgr->getClass("nothing"));
    EXPECT_THAT(takeContentErrors(), testing::ElementsAre(testing::HasSubstr("missing class: nothing")));
    EXPECT_THROW(G::assetMgr->getAsset("nothing"), std::invalid_argument);
}

TEST_F(DisplayClasses, APictureShownSmallIsKeptAtLessDetailOverTheSameArea) {
    packageFiles().write("library/backdrop.png", platform::encodePng(platform::Bitmap(8, 12, 0xFF00FF00)));
    const struct {
        double largestScale;
        double detail;
    } cases[] = {{1, 1}, {0.6, 1}, {0.5, 0.5}, {0.3, 0.5}, {0.25, 0.25}, {0.01, 0.25}};
    // Detail halves only while it stays at least as large as the scale shown, and stops at a
    // quarter: 0.6 needs 1, 0.3 gets 0.5, 0.01 gets 0.25.
    for (const auto& [largestScale, detail] : cases) {
        const Ref<platform::DisplayObject> asset = G::assetMgr->getAsset("backdrop", largestScale);
        EXPECT_EQ(AssetManager::detailOf(*asset), detail) << largestScale;
        EXPECT_EQ(asset->width(), 8) << largestScale;
        EXPECT_EQ(asset->height(), 12) << largestScale;
    }
    // The animation keeps full detail even at 0.25.
    EXPECT_EQ(AssetManager::detailOf(*G::assetMgr->getAsset("anim_trogger", 0.25)), 1);
}

} // namespace
} // namespace zanderly::link
