#include "base/Text.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/IText.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/TextIds.h"
#include "support/Journey.h"
#include "ui/books/Book.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/hud/SmallElements.h"
#include "ui/hud/shop/HudShop.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/popups/shops/PremiumShopLayouts.h"
#include "ui/widgets/rewards/RewardView.h"
#include "vexlin/scene/Node.h"

#include <utility>

namespace zanderly {
namespace {

/// What a popup's layout is checked by.
template <class Fixture>
class PopupLayout : public Fixture {
protected:
    using Fixture::Fixture;

    static Rect stage() {
        return {0, 0, static_cast<double>(platform::stage().width()), static_cast<double>(platform::stage().height())};
    }

    static Rect boundsOf(const Ref<gui::GUIContainer>& element) {
        const std::optional<Rect> bounds = element->getBounds();
        return bounds ? *bounds : Rect{};
    }

    /// The smallest button of the popup around the middle of that text.
    static Rect buttonOf(int text) {
        const Point words = screen::pointOn(*screen::text(text));
        std::optional<Rect> found;
        const vexlin::Node& popup = G::popwMgr->currentPopup()->node();
        const auto inPopup = [&popup](const gui::GUITrigger& button) {
            for (Ref<vexlin::Node> node = button.node().parent(); node; node = node->parent())
                if (node.get() == &popup)
                    return true;
            return false;
        };
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>()) {
            if (!inPopup(*button))
                continue;
            const Rect place = boundsOf(button);
            if (place.contains(words) && (!found || found->width > place.width))
                found = place;
        }
        if (!found)
            ADD_FAILURE() << "No button around " << text;
        return found.value_or(Rect{});
    }

    static Ref<gui::GUIImage> backdrop() {
        for (const Ref<gui::GUIContainer>& child : G::popwMgr->children()) {
            if (auto image = child.template as<gui::GUIImage>())
                return image;
        }
        return nullptr;
    }

    /// Seven rewards, told apart by their amounts.
    void openTheHedgehogsLevelWithSevenRewards() {
        this->start("grown");
        Journey::putRow("animal_details", R"({"id": "hedgehog", "level_rewards": [[["gold", 1], ["gold", 2],
            ["gold", 3], ["gold", 4], ["gold", 5], ["gold", 6], ["gold", 7]]]})");
        this->tap(Journey::object("hedgehog_present"));
        this->awaitPopup("animalLevelUpPopup");
    }

    /// The middle of each reward, in the popup's units, by its amount.
    static std::vector<Point> rewardPlaces() {
        std::vector<Point> places(7);
        for (const Ref<ui::RewardView>& view : screen::all<ui::RewardView>())
            places.at(view->amount() - 1) = view->position();
        return places;
    }

    void openSettings() {
        this->tap(screen::all<ui::HudSettings>().front());
        this->awaitPopup("settingsPopup");
    }

    /// Chooses the game's language in the settings, from English, and waits for the game to start again in it.
    void speak(std::string_view language) {
        openSettings();
        this->tap(screen::text("English"));
        this->wait(std::chrono::seconds(1));
        this->tap(screen::text(language));
        this->wait(std::chrono::seconds(1));
        this->tap(screen::text("OK"));
        this->awaitLoad();
    }

    static bool isWithin(const gui::GUIContainer& element, const gui::GUIContainer& container) {
        for (Ref<vexlin::Node> up = element.node().parent(); up; up = up->parent())
            if (up.get() == &container.node())
                return true;
        return false;
    }

    static void expectSettingsOnScreen() {
        EXPECT_TRUE(stage().contains(screen::pointOn(*screen::text(TextIds::SETTINGS))));
        for (const int text : {TextIds::OK, TextIds::SUPPORT, TextIds::FEEDBACK})
            EXPECT_TRUE(stage().contains(buttonOf(text))) << text;
        EXPECT_TRUE(stage().contains(boundsOf(screen::control("close"))));
        EXPECT_TRUE(boundsOf(backdrop()).contains(stage())) << "the backdrop dims the whole screen";
    }
};

/// At 4:3, 16:9 and 21:9.
class PopupScreens : public PopupLayout<Journey>, public testing::WithParamInterface<platform::WindowSize> {
protected:
    PopupScreens() : PopupLayout({.size = GetParam(), .realPixels = true}) {}
};

INSTANTIATE_TEST_SUITE_P(Screens, PopupScreens,
                         testing::Values(platform::WindowSize{1024, 768}, platform::WindowSize{1920, 1080},
                                         platform::WindowSize{2520, 1080}));

/// The premium shop's price pills of its deals, each with its marker: what a marker covers of its pill, on the stage.
std::vector<std::pair<Rect, Rect>> pillsAndMarkers() {
    std::vector<std::pair<Rect, Rect>> found;
    const vexlin::Node& popup = G::popwMgr->currentPopup()->node();
    for (const Ref<gui::GUIContainer>& element : screen::elements()) {
        const std::vector<Ref<gui::GUIContainer>> parts = element->children();
        const auto picture = [&](std::size_t at) {
            return parts.size() > at && parts[at].as<gui::GUIImage>() && !parts[at].as<gui::IText>();
        };
        bool inPopup = false;
        for (Ref<vexlin::Node> up = element->node().parent(); up && !inPopup; up = up->parent())
            inPopup = up.get() == &popup;
        // A price: its pill, its label, then the deal's marker and the marker's icon.
        if (inPopup && parts.size() == 4 && picture(0) && parts[1].as<gui::IText>() && picture(2) && picture(3)) {
            for (std::size_t at : {2U, 3U})
                found.emplace_back(*parts[0]->getBounds(), *parts[at]->getBounds());
        }
    }
    return found;
}

// A deal's marker stands beside its price, and leaves the whole pill to be read.
TEST_P(PopupScreens, TheDealsMarkersStandBesideTheirPrices) {
    start("grown");
    // The premium counter of the HUD opens the shop at its own tab.
    tap(screen::control(shell::GameEnum::PREMIUM));
    awaitPopup("premiumShopPopup");
    for (const std::string_view tab : {"premium_packs", "gold_packs", "special_offer_packs"}) {
        if (tab != shell::GameEnum::IAP_TAB_PREMIUM)
            tap(screen::control(tab));
        wait(1s);
        const std::vector<std::pair<Rect, Rect>> deals = pillsAndMarkers();
        EXPECT_FALSE(deals.empty()) << tab;
        for (const auto& [pill, marker] : deals)
            EXPECT_FALSE(pill.intersects(marker)) << tab << ": a marker at " << marker.x << ", " << marker.y
                                                  << " lies on the price at " << pill.x << ", " << pill.y;
        screenshot(text::format("premium-deals-{}", tab));
    }
}

// German says "a day" at length; the gems of the daily offer still stand inside its card, clear of its rounded end,
// and the amounts beside them leave room after the title and the description.
TEST_P(PopupScreens, TheDailyGemsOfferKeepsItsGemsInsideItsCardInGerman) {
    start("grown");
    speak("Deutsch");
    tap(screen::control(shell::GameEnum::PREMIUM));
    awaitPopup("premiumShopPopup");
    tap(screen::control("special_offer_packs"));
    wait(1s);
    const std::vector<Ref<ui::InactiveLayout>> cards = screen::all<ui::InactiveLayout>();
    ASSERT_EQ(cards.size(), 1U);
    const Rect roundedEnd = boundsOf(cards.front()->touchArea().back());
    const Rect words =
        screen::inkOf(*screen::text("JEDEN TAG EDELSTEINE")).united(screen::inkOf(*screen::text("Edelsteine sofort")));
    const Rect amount = screen::inkOf(*screen::text("40"));
    EXPECT_GT(amount.left(), words.right() + 10) << "the amounts crowd the title or the description";
    int gems = 0;
    for (const Ref<ui::RewardView>& view : screen::all<ui::RewardView>()) {
        if (!isWithin(*view, *cards.front()))
            continue;
        ++gems;
        EXPECT_LT(boundsOf(view).right(), roundedEnd.left()) << "gem " << gems << " reaches the card's end";
        EXPECT_GT(boundsOf(view).left(), words.right()) << "gem " << gems << " on the words";
    }
    EXPECT_EQ(gems, 2);
    screenshot("premium-daily-offer-de");
}

/// Opened at 16:9, then resized.
class PopupResizeJourney : public PopupLayout<Journey> {
protected:
    PopupResizeJourney() : PopupLayout({.size = {1920, 1080}}) {}

    void resizeTo(int width, int height) {
        resize(width, height);
        wait(1s);
    }
};

/// As wide as the screen allows, each row centred; a shorter last row stands in turned order.
std::vector<Point> expectedPlaces(int width) {
    switch (width) {
    case 1024: return {{-375, 392}, {-125, 392}, {125, 392}, {375, 392}, {0, 532}, {250, 532}, {-250, 532}};
    case 1920: return {{-500, 392}, {-250, 392}, {0, 392}, {250, 392}, {500, 392}, {125, 532}, {-125, 532}};
    default: return {{-750, 462}, {-500, 462}, {-250, 462}, {0, 462}, {250, 462}, {500, 462}, {750, 462}};
    }
}

TEST_P(PopupScreens, TheRewardsOfAnAnimalsLevelStandInRowsAsWideAsTheScreen) {
    openTheHedgehogsLevelWithSevenRewards();
    EXPECT_EQ(rewardPlaces(), expectedPlaces(GetParam().width));
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"Hedgehog", "2", "x1", "x7"}));
    screenshot("animal-level-up-rows");
}

TEST_P(PopupScreens, SettingsKeepClearOfTheHudsCorners) {
    start();
    openSettings();
    expectSettingsOnScreen();
    for (const int button : {TextIds::SUPPORT, TextIds::FEEDBACK}) {
        const Rect place = buttonOf(button);
        EXPECT_FALSE(place.intersects(boundsOf(screen::all<ui::HudSettings>().front()))) << button;
        EXPECT_FALSE(place.intersects(boundsOf(screen::all<ui::HudShop>().front()))) << button;
    }
    const std::vector<Ref<ui::BookIndexSlot>> tabs = screen::all<ui::BookIndexSlot>();
    ASSERT_FALSE(tabs.empty());
    for (const int button : {TextIds::OK, TextIds::SUPPORT, TextIds::FEEDBACK}) {
        for (const Ref<ui::BookIndexSlot>& tab : tabs)
            EXPECT_FALSE(buttonOf(button).intersects(boundsOf(tab))) << button << " on tab " << tab->index;
    }
    const double unit = platform::stage().height() / 1536.0;
    const Ref<gui::GUIContainer> close = screen::control("close");
    EXPECT_NEAR(close->derivedX(), platform::stage().width() - 119 * unit, 1.5) << "in from the right edge";
    EXPECT_NEAR(close->derivedY(), platform::stage().height() / 2.0 - 672 * unit, 1.5);
    screenshot("settings");
}

TEST_F(PopupResizeJourney, TheRowsOfRewardsFollowTheScreensProportions) {
    openTheHedgehogsLevelWithSevenRewards();
    resizeTo(800, 600);
    EXPECT_EQ(rewardPlaces(), expectedPlaces(1024));
    EXPECT_TRUE(stage().contains(screen::pointOn(*screen::text("Hedgehog"))));
    resizeTo(2520, 1080);
    EXPECT_EQ(rewardPlaces(), expectedPlaces(2520));
}

Ref<gui::GUIImage> pictureAt(Point stagePoint) {
    return screen::pictureAt(*G::popwMgr->currentPopup(), stagePoint);
}

/// Where an element's middle stands, in units of the interface from the middle of the screen.
Point fromTheMiddle(const gui::GUIContainer& element) {
    const double unit = platform::stage().height() / 1536.0;
    const Point middle{platform::stage().width() / 2.0, platform::stage().height() / 2.0};
    const std::optional<Rect> bounds = element.getBounds();
    return bounds ? (bounds->center() - middle) * (1 / unit) : Point{kNaN, kNaN};
}

/// How many units the screen's left edge lies further out at `width` x `height` than on a screen of 16:9.
double edgeWentOut(double width, double height) {
    return (1536.0 * width / height - 1536.0 * 16 / 9) / 2;
}

// The time-out's words and its consolation read on a box of their own, not on the village behind the backdrop.
TEST_P(PopupScreens, ATimeOutsWordsStandInTheirBox) {
    start("grown");
    // The game brings it up when the questline's time runs out; only its look is tried here.
    G::popwMgr->addPopupWithList("questlineTimeoutPopup", Value::list({G::cnt->getData("questlines", "harvest_rush")}));
    awaitPopup("questlineTimeoutPopup");
    wait(1s);
    for (const int words : {408, 409})
        EXPECT_TRUE(pictureAt(screen::inkOf(*screen::text(words)).center())) << words << " stands on the village";
    EXPECT_TRUE(pictureAt(screen::inkOf(*screen::text("x50")).center())) << "the consolation stands on the village";
    screenshot("questline-timeout-box");
}

TEST_F(PopupResizeJourney, TheRatingPromptStandsAgainstTheScreensLeftEdgeAtEveryWidth) {
    start();
    // The game asks for a rating after a new level; only its place at each width is tried here.
    G::popwMgr->addPopup("ratePopup");
    awaitPopup("ratePopup");
    // In pixels of a 16:9 screen: the balloon of the question, Jeff who asks it, and a corner's leaves.
    const Ref<gui::GUIImage> balloon = pictureAt({700, 380});
    const Ref<gui::GUIImage> jeff = pictureAt({204, 778});
    const Ref<gui::GUIImage> leaves = pictureAt({4, 4});
    ASSERT_TRUE(balloon && jeff && leaves);
    const Point place = fromTheMiddle(*balloon);
    const Point jeffsPlace = fromTheMiddle(*jeff);

    for (const auto& [width, height] : {std::pair{2520, 1080}, std::pair{1024, 768}}) {
        resizeTo(width, height);
        const double out = edgeWentOut(width, height);
        const double pixel = 1536.0 / height; // the pictures stand on whole pixels
        EXPECT_NEAR(fromTheMiddle(*balloon).x, place.x - out, 2 * pixel)
            << "the question leaves the left edge at " << width;
        EXPECT_NEAR(fromTheMiddle(*balloon).y, place.y, 2 * pixel);
        EXPECT_NEAR(fromTheMiddle(*jeff).x, jeffsPlace.x - out, 2 * pixel) << "Jeff leaves the left edge at " << width;
        EXPECT_TRUE(leaves->getBounds()->contains(Point{4, 4})) << "the leaves leave the corner at " << width;
    }
}

TEST_F(PopupResizeJourney, AnOpenPopupFitsTheScreenAgain) {
    start();
    openSettings();
    for (const platform::WindowSize size : {platform::WindowSize{800, 600}, platform::WindowSize{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        resizeTo(size.width, size.height);
        expectSettingsOnScreen();
    }
    resizeTo(1023, 767);
    EXPECT_EQ(G::popwMgr->currentPopup()->position(), (Point{511, 383})) << "on whole pixels";
    EXPECT_EQ(backdrop()->position(), (Point{511, 383}));
}

} // namespace
} // namespace zanderly
