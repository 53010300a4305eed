#include "link/assets/AssetManager.h"
#include "platform/display/DisplayObject.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

using DisplayClasses = LinkTest;

TEST_F(DisplayClasses, AMissingDisplayClassIsReportedOnlyWhenAskedAndCannotBeMade) {
    EXPECT_TRUE(G::assetMgr->getAsset("anim_trogger"));
    EXPECT_FALSE(G::assetMgr->getClass("nothing", false));
    EXPECT_THAT(takeContentErrors(), testing::IsEmpty());
    EXPECT_FALSE(G::assetMgr->getClass("nothing"));
    EXPECT_THAT(takeContentErrors(), testing::ElementsAre(testing::HasSubstr("missing class: nothing")));
    EXPECT_THROW(G::assetMgr->getAsset("nothing"), std::invalid_argument);
}

} // namespace
} // namespace zanderly::link
