#include "base/Json.h"
#include "economy/drops/DropManager.h"
#include "extensions/GamesServices.h"
#include "extensions/facebook/Facebook.h"
#include "gui/text/GUITextField.h"
#include "journeys/WidgetBoard.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/TimeManager.h"
#include "social/IdentityManager.h"
#include "support/Journey.h"
#include "support/ScriptedServices.h"
#include "ui/social/WrapperTriggers.h"
#include "ui/widgets/alerts/Badge.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityBadge.h"
#include "ui/widgets/players/IdentityLevel.h"
#include "ui/widgets/players/IdentityName.h"
#include "ui/widgets/players/Name.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;

constexpr int kShareText = 2146;
constexpr int kSharedText = 2145;

/// The game with the social network and the games service played by scripts.
template <class Base>
struct WithServices : Base {
    ScriptedNetwork network{this->installExtension(extensions::Facebook::kIdentifier)};
    ScriptedGamesService games{this->installExtension(extensions::GamesServices::kIdentifier)};
};

using FriendsJourney = WithServices<Journey>;
using FriendsScreens = WithServices<ScreenJourney>;
INSTANTIATE_SCREENS(FriendsScreens);

/// The customary card: a picture with the badge, level and name around it.
Ref<IdentityAvatar> card(std::string_view id) {
    const auto avatar = make<IdentityAvatar>(id);
    avatar->allowAlpha().create();
    avatar->add(make<IdentityBadge>(id)->create(), IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, 0, 0, 0.8, 0.8);
    avatar->add(make<IdentityLevel>(id)->setStyle("identity_level_bg").setTextStyle("numbers_40").create(),
                IdentityAvatar::LEFT, IdentityAvatar::BOTTOM);
    avatar->add(make<IdentityName>(id)->setTextStyle("describe_36", 300, 50).create(), IdentityAvatar::CENTER,
                IdentityAvatar::TOP, 0, -30);
    return avatar;
}

template <class Part>
Ref<Part> partOf(const IdentityAvatar& avatar) {
    for (const Ref<gui::GUIContainer>& child : avatar.children()) {
        if (const Ref<Part> part = child.as<Part>())
            return part;
    }
    throw std::logic_error("The card has no such part");
}

TEST_P(FriendsScreens, PlayerCardsShowTheirPlayerAndFollowAMerge) {
    this->start();
    const auto board = make<WidgetBoard>();
    const Ref<IdentityAvatar> pia = card("pia");
    board->add(pia, {-300, 0});
    board->add(card("_fake_"), {300, 0});
    const auto blank = board->add(make<IdentityBadge>("_fake_")->showIfNone(true).create(), {300, 300});
    this->frame();
    EXPECT_FALSE(partOf<IdentityBadge>(*pia)->badge().visible());
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->numChildren(), 0);
    EXPECT_EQ(partOf<IdentityName>(*pia)->name().textField()->getText(), "Villager");
    EXPECT_TRUE(blank->badge().visible());

    // The server's sample players come with the friends list; until then the records are applied here.
    G::identityMgr->update(json::decode(R"({"id": "pia", "properties": {"name": "Pia",
        "badge": {"id": "silver", "animal_id": "hedgehog"}}, "states": [{"id": "v1", "level": 7}]})"));
    this->frame();
    EXPECT_TRUE(partOf<IdentityBadge>(*pia)->badge().visible());
    EXPECT_EQ(partOf<IdentityBadge>(*pia)->badge().id(), "silver");
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->levelField()->getText(), "7");
    EXPECT_TRUE(screen::shows("Pia"));
    this->screenshot("friends-player-cards");

    G::identityMgr->update(json::decode(R"({"id": "pia2", "aliases": ["pia2", "pia"], "properties": {"name": "Pia B"},
        "states": [{"id": "v2", "level": 9}]})"));
    EXPECT_EQ(partOf<IdentityName>(*pia)->name().textField()->getText(), "Pia B");
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->levelField()->getText(), "9");
    EXPECT_FALSE(partOf<IdentityBadge>(*pia)->badge().visible());
    G::identityMgr->update(
        json::decode(R"({"id": "pia2", "properties": {"name": "Pia C"}, "states": [{"level": 10}]})"));
    EXPECT_EQ(partOf<IdentityName>(*pia)->name().textField()->getText(), "Pia C");
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->levelField()->getText(), "10");
    board->dispose();
}

TEST_F(FriendsJourney, AnAvatarOffersAVisitAndOneTooltipAtATime) {
    this->start();
    const auto board = make<WidgetBoard>();
    const auto first = board->add(make<IdentityAvatar>("pia")->allowDefaultActionMenu().create(), {-300, 0});
    const auto second = board->add(make<IdentityAvatar>("tom")->allowDefaultActionMenu().create(), {300, 0});
    this->frame();
    this->tap(board->onStage({-300, 0}));
    ASSERT_TRUE(Tooltip::current());
    const Ref<Tooltip> shownFirst = Tooltip::current();
    this->tap(board->onStage({300, 0}));
    EXPECT_NE(Tooltip::current(), shownFirst);
    this->tap(board->onStage({-300, 0}));
    EXPECT_TRUE(Tooltip::current()) << "the first avatar's tooltip has closed, and a new touch opens one again";
    board->dispose();
    EXPECT_FALSE(Tooltip::current());
}

TEST_F(FriendsJourney, TheLevelUpShareButtonLogsInSharesAndPaysOncePerCoolDown) {
    this->start();
    G::property->setValue("level", 1);
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["xp", 60]])"));
    this->awaitPopup("levelUpPopup");
    const double premium = Journey::stock("premium");
    this->tap(screen::text(kShareText));
    this->wait(1s);
    EXPECT_TRUE(this->network.loggedIn) << "the tap logged in first";
    EXPECT_EQ(this->network.sdk->count("shareLinkDialog"), 1U);
    EXPECT_THAT(json::encode(this->network.sdk->lastArguments("shareLinkDialog")), testing::HasSubstr("level 2"));
    this->wait(3s);
    EXPECT_EQ(Journey::stock("premium"), premium + 1);
    EXPECT_EQ(this->server().heard("collect_share_reward").size(), 1U);
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(kSharedText)));

    this->tap(screen::text(kSharedText));
    this->wait(3s);
    EXPECT_EQ(this->network.sdk->count("shareLinkDialog"), 2U);
    EXPECT_EQ(this->server().heard("collect_share_reward").size(), 1U) << "the second share earns nothing";
    EXPECT_EQ(Journey::stock("premium"), premium + 1);
}

} // namespace
} // namespace zanderly::ui
