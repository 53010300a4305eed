/*
 * Builds the settings popup and the HUD gear that opens it. Each volume slider drives the sound
 * managers directly while it moves, and `beforeRemove` writes the sliders and the checkbox to the
 * options, whichever way the popup closes. The language takes another path: only `apply`, behind
 * the OK button, compares the list's selection with the one it opened with and asks for a change.
 * The rows share one grid, which `controlAt` works out from the `Row` values.
 */
#include "base/Text.h"
#include "gui/Elements.h"
#include "gui/buttons/TriggerBase.h"
#include "link/Content.h"
#include "link/LanguageManager.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/Options.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/sound/MusicManager.h"
#include "shell/sound/SoundEffectManager.h"
#include "ui/hud/HudElementIds.h"
#include "ui/hud/SmallElements.h"
#include "ui/popups/PopupEntry.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/controls/DropList.h"
#include "ui/widgets/controls/Slider.h"

namespace zanderly::ui {
namespace {

constexpr Point kGearAt{-100, -100};

constexpr Size kTitleBox{1200, 140};
constexpr Point kTitleAt{-600, -640};

// Five rows, each a label and a control.
constexpr double kFirstRowY = -350;
constexpr double kRowStep = 155;
constexpr Size kLabelBox{400, 100};
constexpr double kLabelX = -890;
constexpr double kControlX = 210;
// The order here is the order on the screen, since `controlAt` multiplies the step by the value. A
// row inserted in between moves the later ones down by 155.
enum Row { kEffectsRow, kAmbientRow, kMusicRow, kLanguageRow, kNotificationsRow };

constexpr double kIconButtonsOffset = -8;
constexpr double kLanguageListWidth = 420;
constexpr Point kLanguageStep{0, 128};
constexpr int kVisibleLanguages = 4;
constexpr double kTickScale = 0.7;

constexpr int kButtonWidth = 246;
/// Inside the window's bottom edge: below it lie the book tabs, and at the corners the hammer and the gear.
constexpr double kButtonsY = 425;
constexpr double kSideButtonsX = 600;

constexpr double kBackdropScale = 60;

// The rows stand at y -350, -195, -40, 115 and 270: the language row has the value 3 and gets -350
// + 155 * 3 = 115.
Point controlAt(Row row) {
    return {kControlX, kFirstRowY + kRowStep * static_cast<int>(row)};
}

/// Volumes take effect as they are moved and are stored when the popup goes; the language changes only on applying.
class SettingsPopup : public PopupWindow {
public:
    Ref<gui::GUIImage> getBlend() override {
        // A touch that begins on the backdrop closes the popup. That stores the volumes and the
        // reminder setting but drops a newly picked language.
        return backdrop("popup_big_blende", kBackdropScale, vexlin::events::kTouchBegin);
    }

private:
    void constructed() override {
        // The base hides the popup and hooks up its opening, so this call cannot be left out.
        PopupWindow::constructed();
        add(gui::asset("window_settings"));
        addCloseButton();
        add(gui::label(TextIds::SETTINGS, "vignette_yellow_95", kTitleBox), kTitleAt);
        addVolumes();
        addNotifications();
        addButtons();
        // Last, since it opens over what lies below it.
        addLanguages();
    }

    void addLabel(int text, Row row) {
        // Half the box's height is taken off so that the text, set in the middle of the box, is
        // level with the control: in the first row the box starts at -350 - 50 = -400.
        const auto field =
            add(gui::label(text, "describe_blue_50", kLabelBox), {kLabelX, controlAt(row).y - kLabelBox.height / 2});
        field->setHAlign(gui::HAlign::Left);
        field->setVAlign(gui::VAlign::Middle);
    }

    Ref<Slider> addSlider(int text, Row row, std::string_view buttonStyle, double buttonsOffset, double volume) {
        addLabel(text, row);
        auto slider = add(make<Slider>(false, true, buttonStyle, buttonsOffset), controlAt(row));
        // The stored volume goes in here, before `addVolumes` begins to listen to `onChanged`.
        slider->setup(volume, 0, shell::Options::kFullVolume, 1);
        return slider;
    }

    void addVolumes() {
        const shell::Options& options = *G::options;
        _sfxSlider = addSlider(TextIds::SOUND_EFFECTS, kEffectsRow, "trigger", 0, options.sfxVolume());
        _sfxSlider->onChanged.add(this, [this] { G::sndEffectMgr->changeSfxVolume(_sfxSlider->currentValue()); });
        _ambientSlider =
            addSlider(TextIds::NATURE_SOUNDS, kAmbientRow, "trigger_fx", kIconButtonsOffset, options.ambientVolume());
        // The music manager is looked up at each change, so the volume goes to whichever one is
        // current then.
        _ambientSlider->onChanged.add(
            this, [this] { shell::MusicManager::current()->changeAmbientVolume(_ambientSlider->currentValue()); });
        _musicSlider = addSlider(TextIds::MUSIC, kMusicRow, "trigger_music", kIconButtonsOffset, options.musicVolume());
        _musicSlider->onChanged.add(
            this, [this] { shell::MusicManager::current()->changeMusicVolume(_musicSlider->currentValue()); });
    }

    void addLanguages() {
        addLabel(TextIds::LANGUAGE, kLanguageRow);
        _languageDropList = add(make<DropList>(kLanguageListWidth), controlAt(kLanguageRow));
        _languageDropList->initialize(kLanguageStep, kVisibleLanguages);
        for (const Value language : G::languageMgr->languageData().items())
            _languageDropList->addItem(*make<LanguageDropListItem>(language));
        _languageDropList->create(text::toLower(G::languageMgr->currentLanguage()));
        // Read back from the list instead of taken from the language manager, so that `apply`
        // compares two values of the same form. A mere difference in letter case would otherwise
        // pass for a change.
        _currentLanguage = _languageDropList->currentSelection();
    }

    void addNotifications() {
        addLabel(TextIds::REMINDERS, kNotificationsRow);
        // Nothing here listens to the checkbox: its state is picked up in `beforeRemove`.
        _notificationCheckbox = add(make<Checkbox>()
                                        ->setStyle("gui_checkbox_white")
                                        .setThick("gui_icon_flat_ok", kTickScale, kTickScale)
                                        .create(),
                                    controlAt(kNotificationsRow));
        if (G::options->allowNotificationsReminder())
            _notificationCheckbox->check();
        else
            _notificationCheckbox->uncheck();
    }

    void addButtons() {
        add(gui::button("button_green", kButtonWidth, TextIds::OK), {0, kButtonsY})
            ->tapped.add(this, &SettingsPopup::apply);
        // Support and feedback close the popup after their action, so the volumes are stored,
        // while a language picked in the list is not applied.
        add(gui::button("button_blue", kButtonWidth, TextIds::SUPPORT), {kSideButtonsX, kButtonsY})
            ->tapped.add(this, [this] {
                shell::Common::displaySupportMail("");
                handleClose();
            });
        add(gui::button("button_blue", kButtonWidth, TextIds::FEEDBACK), {-kSideButtonsX, kButtonsY})
            ->tapped.add(this, [this] {
                // Looked up in the content at the tap, not when the popup is built.
                shell::Common::openURL(G::cnt->getData(T::URLS, "feedback_survey")["address"].textOr());
                handleClose();
            });
    }

    void apply() {
        // Read before closing, because closing disposes the popup together with its list. Closing
        // comes before the language change so that `beforeRemove` has stored the other settings by
        // then, unless the manager postpones the removal.
        const std::string language = _languageDropList->currentSelection();
        handleClose();
        if (language == _currentLanguage)
            return;
        G::languageMgr->setLanguageChanged(true);
        G::languageMgr->attemptLanguageChange(language);
    }

    // Runs while the controls still stand, since `destroy` follows it. No button discards the
    // volumes: each way of closing passes through here.
    void beforeRemove() override {
        G::options->setSfxVolume(_sfxSlider->currentValue());
        G::options->setAmbientVolume(_ambientSlider->currentValue());
        G::options->setMusicVolume(_musicSlider->currentValue());
        G::options->setAllowNotificationsReminder(_notificationCheckbox->isChecked());
    }

    // What the list had selected when the popup was built. It is not updated when the player picks
    // another.
    std::string _currentLanguage;
    Ref<Slider> _sfxSlider;
    Ref<Slider> _ambientSlider;
    Ref<Slider> _musicSlider;
    Ref<DropList> _languageDropList;
    Ref<Checkbox> _notificationCheckbox;
};

/// The gear on the HUD: a picture that is a button by itself.
class Gear final : public gui::TriggerBase {
    void constructed() override {
        TriggerBase::constructed();
        add(gui::icon("icons/icon_gears"));
        addListeners();
    }
};

// Constructing this object enters the popup under its name, together with its HUD button at the
// bottom right.
const PopupEntry<SettingsPopup> kEntry(PopupEnum::SETTINGS_POPUP,
                                       hudButton<HudSettings>(HudElementIds::HUD_SETTINGS, HudElement::BOTTOM_RIGHT));

} // namespace

void HudSettings::setupGraphics() {
    add(make<Gear>(), kGearAt)->tapped.add(this, &HudSettings::openPopup);
}

} // namespace zanderly::ui
