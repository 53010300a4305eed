#pragma once

#include "script/initializers/Initializer.h"
#include "ui/popups/PopupWindow.h"

namespace zanderly::gui {
class GUIScrollView;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::ui {

namespace dialog {
class CharacterSlot;
}

/// Plays a conversation of the table "dialogs": each tap on the backdrop brings the next line as a speech cloud between
/// the speakers' portraits, and a tap after the last one closes it. The initializers it is given act on the target as
/// soon as it shows.
class DialogPopup : public PopupWindow {
public:
    DialogPopup(std::string dialogId, Ref<world::WorldObject> target = nullptr, script::Initializers initializers = {});

    Ref<gui::GUIImage> getBlend() override;
    bool isBlendSwipeActive() const override { return false; }
    void dispose() override;

protected:
    void constructed() override;

    /// The skip control, its caption and the hint to tap on.
    virtual void setupBase();
    virtual void onPopupShown() { startInitializers(); }
    /// After the last line.
    virtual void finishDialog() { handleClose(); }
    /// Performs each initializer on the target, in order, whatever each answers.
    void startInitializers();

    Ref<gui::GUITrigger> _skipTrigger;
    Ref<gui::GUITextField> _skipText;
    Ref<gui::GUITextField> _continueText;

private:
    void setupColumn();
    void continueDialog();
    /// The side that the character speaks from, who may take the place of the one who did not speak last.
    int sideFor(const std::string& characterId);

    std::string _dialogId;
    Value _dialogData;
    int _currentStep = -1;
    int _lastTalkingHero = 1;
    Ref<dialog::CharacterSlot> _leftCharacter;
    Ref<dialog::CharacterSlot> _rightCharacter;
    Ref<gui::GUIScrollView> _scrollView;
    Ref<world::WorldObject> _target;
    script::Initializers _initializers;
};

} // namespace zanderly::ui
