/*
 * Changes settings by touch and checks that they are stored, applied or dropped as the popup
 * closes. The fixture starts the game and opens the popup in its constructor, so a test begins
 * with the settings on screen and calls openSettings only to open them again. Results are read
 * from the options, from the language manager or from the texts shown, in one case after a
 * restart.
 */
#include "gui/buttons/GUITrigger.h"
#include "link/LanguageManager.h"
#include "shell/EventBus.h"
#include "shell/Options.h"
#include "shell/events/WorldEvents.h"
#include "support/Journey.h"
#include "ui/popups/PopupEnum.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/controls/Slider.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

void openSettings(Journey& journey) {
    journey.openFromHud(PopupEnum::SETTINGS_POPUP);
}

class SettingsJourney : public Journey {
protected:
    SettingsJourney() {
        start();
        openSettings(*this);
    }

    // Opens the list by tapping the language now shown, then picks the wanted one, with a second
    // after each tap for the popup to follow. This only selects: the language changes when OK is
    // tapped.
    void choose(std::string_view shown, std::string_view wanted) {
        tap(screen::text(shown));
        wait(1s);
        tap(screen::text(wanted));
        wait(1s);
    }
};

TEST_F(SettingsJourney, VolumesAndTheReminderAreStoredHoweverThePopupCloses) {
    const bool reminded = G::options->allowNotificationsReminder();
    // The last slider is the music volume; dragging its knob to the left edge of the stage brings
    // it to 0.
    drag(screen::all<Slider>().back()->knob(), {0, 384});
    tap(screen::all<Checkbox>().front());
    tapBesidePopup();
    EXPECT_EQ(currentPopup(), "");

    restart();
    EXPECT_EQ(G::options->musicVolume(), 0);
    // The other volume must be untouched, which shows that the drag reached one slider only.
    EXPECT_GT(G::options->sfxVolume(), 0);
    openSettings(*this);
    EXPECT_EQ(screen::all<Checkbox>().front()->isChecked(), !reminded);
}

TEST_F(SettingsJourney, ASettingThatCannotBeSavedLetsThePopupCloseAndIsToldOnce) {
    // A folder where the file belongs stops its replacement even for the system's administrator.
    platform::storage().remove("options");
    platform::storage().createFolder("options/in_the_way");
    for (const double volume : {0, 384}) {
        drag(screen::all<Slider>().back()->knob(), {volume, 384});
        tapBesidePopup();
        EXPECT_EQ(currentPopup(), "");
        openSettings(*this);
    }
    // Two drags and two closings lead to a single notice, so a repeated failure must stay silent.
    EXPECT_THAT(system.noticed, ElementsAre(StartsWith("The settings cannot be saved")));
}

TEST_F(SettingsJourney, TheStepButtonsOfTheThreeVolumesLineUp) {
    std::vector<std::pair<double, double>> ends;
    for (const Ref<Slider>& slider : screen::all<Slider>()) {
        std::vector<Rect> buttons;
        for (const Ref<gui::GUIContainer>& child : slider->children()) {
            // The triggers among a slider's children are its two step buttons, the left one first.
            // Their outer edges are kept as a pair for each slider.
            if (child.as<gui::GUITrigger>())
                buttons.push_back(child->getBounds().value());
        }
        ASSERT_EQ(buttons.size(), 2U);
        ends.emplace_back(buttons[0].left(), buttons[1].right());
    }
    ASSERT_EQ(ends.size(), 3U);
    for (const auto& [left, right] : ends) {
        // The first slider is the measure for the others, within half a unit.
        EXPECT_NEAR(left, ends.front().first, 0.5);
        EXPECT_NEAR(right, ends.front().second, 0.5);
    }
}

TEST_F(SettingsJourney, OnlyApplyingChangesTheLanguage) {
    choose("English", "Deutsch");
    tap(screen::control("close"));
    EXPECT_EQ(G::languageMgr->currentLanguage(), "EN_US");

    openSettings(*this);
    // Finding "English" again also shows that the closed popup dropped its choice.
    choose("English", "Deutsch");
    tap(screen::text("OK"));
    // Applying the language reloads the game, so the popup can be opened again only after the
    // load.
    awaitLoad();
    openSettings(*this);
    EXPECT_TRUE(screen::shows("Einstellungen"));
    EXPECT_TRUE(screen::shows("Deutsch"));
}

TEST_F(SettingsJourney, TheNewLanguageReachesTheHudThatOutlivesTheReload) {
    choose("English", "Deutsch");
    tap(screen::text("OK"));
    awaitLoad();
    // Goods on their way to the warehouse bring up its capacity, with its title.
    const Value goods = Value::list({Value::list({"lantern", 1})});
    G::eventBus->dispatchEvent(shell::RewardsEvent(shell::RewardsEvent::REWARDS_DROPPED, goods));
    frame();
    EXPECT_TRUE(screen::shows("Lager"));
    EXPECT_FALSE(screen::shows("Warehouse"));
}

TEST_F(SettingsJourney, SupportAndFeedbackLeadOutOfTheGame) {
    tap(screen::text("Support"));
    openSettings(*this);
    tap(screen::text("Feedback"));
    // The order matters: Support opens the mail address first, Feedback the page second.
    EXPECT_THAT(system.opened, ElementsAre(StartsWith("mailto:"), "https://zanderly.example/feedback"));
    EXPECT_EQ(currentPopup(), "");
}

using SettingsScreens = ScreenJourney;
INSTANTIATE_SCREENS(SettingsScreens);

TEST_P(SettingsScreens, OpenWithTheListOfLanguages) {
    start();
    openSettings(*this);
    screenshot("settings");
    tap(screen::text("English"));
    wait(1s);
    EXPECT_TRUE(screen::shows("Deutsch"));
    screenshot("settings-languages");
}

} // namespace
} // namespace zanderly::ui
