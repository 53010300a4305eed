/*
 * Follows the animal notebook from the hedgehog's panel to its tabs: articles bought with coins or
 * through the shortfall popup, a visit to a ranked rival, and a show-me hint that ends in an arrow
 * at the unlock button. openNotebook() and selectTab() bring a case to its tab, after which
 * controls are tapped by id or text. Whether an article is open is read from the persistent set,
 * and looked up again after a restart to see that the purchase was kept.
 */
#include "behaviours/animals/ControllerAnimal.h"
#include "quests/showme/Arrow.h"
#include "sandbox/server/LocalServer.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/IdTargets.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "shell/events/ShowMeEvent.h"
#include "social/Identity.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "vexlin/scene/Node.h"
#include "world/objects/WorldObject.h"

namespace zanderly {
namespace {

using behaviours::ControllerAnimal;

constexpr std::string_view kPopup = "animalInfoPopup";

// Looks in the persistent set that articles are unlocked into, so it answers without the notebook
// being open.
bool unlocked(std::string_view article) {
    return G::uris->persistingAt({ControllerAnimal::ARTICLES, ControllerAnimal::UNLOCKED})
        .has(script::TargetAnimalArticle::TYPE, article);
}

/// An arrow somewhere below the node, with its scales.
std::optional<Point> arrowBelow(const vexlin::Node& node) {
    // Searches depth first and stops at the first arrow; the starting node itself is not tested.
    for (const Ref<vexlin::Node>& child : node.children()) {
        if (const auto arrow = child.as<quests::Arrow>())
            return Point{arrow->scaleX(), arrow->scaleY()};
        if (const std::optional<Point> found = arrowBelow(*child))
            return found;
    }
    return std::nullopt;
}

/// Opens the notebook of the grown village's hedgehog from its panel.
template <class Fixture>
class Notebook : public Fixture {
protected:
    // A tap on the shelter opens the panel of the animal in it, and the notebook's button is
    // looked for there a second later. The this-> is needed because the base class depends on the
    // template parameter.
    void openNotebook() {
        this->tap(Fixture::object("ground_animals_shelter_2"));
        this->wait(1s);
        this->tap(screen::control("animal_info"));
        this->awaitPopup(kPopup);
        this->settle();
    }

    void selectTab(std::string_view id) {
        this->tap(screen::control(id));
        this->settle();
    }
};

using AnimalInfoJourney = Notebook<Journey>;
using AnimalInfoScreens = Notebook<ScreenJourney>;
INSTANTIATE_WIDE_SCREENS(AnimalInfoScreens);

TEST_P(AnimalInfoScreens, EveryTabLooksFinished) {
    start("grown");
    openNotebook();
    screenshot("animal-info-main");
    selectTab("ranking");
    wait(1s);
    screenshot("animal-info-ranking");
    selectTab("hedgehog_diet");
    screenshot("animal-info-article-locked");
    tap(screen::control("unlock"));
    settle();
    screenshot("animal-info-article-unlocked");
    selectTab("hedgehog_winter");
    screenshot("animal-info-article-dear");
}

TEST_F(AnimalInfoJourney, AnArticleBoughtForCoinsShowsAtOnceAndStaysAfterARestart) {
    start("grown");
    openNotebook();
    selectTab("hedgehog_diet");
    EXPECT_FALSE(unlocked("hedgehog_diet"));
    // The stock is read just before the purchase, so that the price of 20 is judged apart from
    // whatever the grown village holds.
    const double gold = stock("gold");
    tap(screen::control("unlock"));
    settle();
    EXPECT_EQ(stock("gold"), gold - 20);
    EXPECT_TRUE(unlocked("hedgehog_diet"));
    EXPECT_TRUE(screen::shows("third of its weight")) << "the text shows in place of the lock";
    EXPECT_FALSE(screen::has("unlock"));
    EXPECT_EQ(server().last("animal_article/unlock")["article_id"], "hedgehog_diet");

    restart();
    EXPECT_TRUE(unlocked("hedgehog_diet")) << "the server keeps it over the snapshots";
    openNotebook();
    selectTab("hedgehog_diet");
    EXPECT_TRUE(screen::shows("third of its weight"));
}

TEST_F(AnimalInfoJourney, AnArticleBoughtThroughTheShortfallIsUnlockedThoughThePopupHasClosed) {
    start("grown");
    openNotebook();
    selectTab("hedgehog_winter");
    // The price was judged as the tab was built; what else uses the wheat meanwhile is no part of this journey.
    G::property->subtract("wheat", stock("wheat") - 2);
    // Exactly 2 wheat are left, since a stock of 50 would lose 48. That is less than the article
    // costs, so the unlock asks for the rest instead of opening it.
    tap(screen::control("unlock"));
    awaitPopup("missingRequirementsPopup");
    settle();
    EXPECT_FALSE(unlocked("hedgehog_winter"));
    // Skipping pays for the missing wheat and then carries on with the purchase that the popup
    // interrupted.
    tap(screen::control("skip"));
    settle();
    EXPECT_TRUE(unlocked("hedgehog_winter"));
    EXPECT_EQ(server().last("animal_article/unlock")["article_id"], "hedgehog_winter");
    EXPECT_NE(currentPopup(), kPopup);

    restart();
    EXPECT_TRUE(unlocked("hedgehog_winter"));
}

TEST_F(AnimalInfoJourney, AVisitFromARankedPlayersCardClosesTheNotebook) {
    start("grown");
    openNotebook();
    selectTab("ranking");
    wait(1s);
    Ref<ui::IdentityAvatar> rival;
    for (const Ref<ui::IdentityAvatar>& avatar : screen::all<ui::IdentityAvatar>()) {
        // The player's own row will not do, and neither will one with no point that a finger could
        // reach.
        if (!avatar->identity()->isAliasOf(G::identity->getId()) && screen::findPointOn(*avatar)) {
            rival = avatar;
            break;
        }
    }
    ASSERT_TRUE(rival) << "the standing lists the rivals";
    // The id is kept before the tap, because the visit closes the notebook and the list with it.
    const std::string visited = rival->identity()->getId();
    tap(rival);
    settle();
    ASSERT_TRUE(ui::Tooltip::current()) << "the card offers a visit";
    // The animal's panel stays open beneath the notebook, and must leave the notebook's tooltips alone.
    tap(screen::text(TextIds::VISIT));
    settle();
    EXPECT_EQ(server().last("player/visit")["player_id"], visited);
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    EXPECT_NE(currentPopup(), kPopup) << "the animal belongs to the village left behind";
}

TEST_F(AnimalInfoJourney, AnArticleHintOpensTheNotebookOnTheArticleWithTheArrowAtItsButton) {
    start("grown");
    const auto requirement = make<script::RequirementTargetDescriptor>(Value::list({"animal_articles", "unlocked"}),
                                                                       Value::list({"animal", "hedgehog"}));
    requirement->fillUriDetails();
    // No quest of the sample content asks for an article yet: the hint is what its show-me button would send.
    const shell::ShowMeEvent hint(shell::ShowMeKind::REQUIREMENT, nullptr, Value::handle(*requirement));
    G::eventBus->dispatchEvent(hint);
    // A stopped event means that a listener took the hint up; the notebook opens later, when the
    // hedgehog itself is tapped.
    EXPECT_TRUE(hint.isStopped());
    wait(3s);
    tap(object("sheltered_hedgehog"));
    awaitPopup(kPopup);
    settle();
    EXPECT_TRUE(screen::has("unlock"));
    EXPECT_TRUE(screen::shows("What hedgehogs eat")) << "the first locked article";
    const std::optional<Point> arrow = arrowBelow(G::popwMgr->currentPopup()->node());
    ASSERT_TRUE(arrow) << "the arrow points at the unlock button";
    EXPECT_LT(arrow->x, 0) << "mirrored on both axes";
    EXPECT_LT(arrow->y, 0);
    tapBesidePopup();
    settle();
    // With no popup left the search covers the popup manager's whole tree, so an arrow left behind
    // there would be found as well.
    EXPECT_FALSE(arrowBelow(G::popwMgr->currentPopup() ? G::popwMgr->currentPopup()->node() : G::popwMgr->node()));
}

} // namespace
} // namespace zanderly
