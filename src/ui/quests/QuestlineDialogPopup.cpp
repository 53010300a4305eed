#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/text/GUITextField.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/quests/DialogPopup.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

// The answers and the hint above them stand clear of the row of books along the bottom edge.
constexpr double kContinueY = 400;
constexpr Point kConfirmAt{-120, 520};
constexpr Point kCancelAt{120, 520};
constexpr int kButtonWidth = 220;

/// Introduces a timed questline with its conversation, and starts it only when the player accepts. Declining leaves the
/// offer standing at the giver.
class QuestlineDialogPopup final : public DialogPopup {
public:
    using DialogPopup::DialogPopup;

    void dispose() override {
        if (_confirmTrigger)
            _confirmTrigger->tapped.removeAll();
        if (_cancelTrigger)
            _cancelTrigger->tapped.removeAll();
        DialogPopup::dispose();
    }

private:
    void setupBase() override {
        DialogPopup::setupBase();
        _skipTrigger->setVisible(false);
        _skipText->setVisible(false);
        _continueText->setY(kContinueY);
        _confirmTrigger = add(gui::button("button_green", kButtonWidth, TextIds::TIP_OK, "buttons_30"), kConfirmAt);
        _confirmTrigger->containerId = ControlIds::ACCEPT;
        _confirmTrigger->tapped.add(this, &QuestlineDialogPopup::startQuest);
        _cancelTrigger = add(gui::button("button_red", kButtonWidth, TextIds::CANCEL, "buttons_30"), kCancelAt);
        _cancelTrigger->containerId = ControlIds::CANCEL;
        _cancelTrigger->tapped.add(this, &QuestlineDialogPopup::cancelQuest);
    }

    // Only accepting performs the initializers, and the last line stays until the player decides.
    void onPopupShown() override {}
    void finishDialog() override {}

    void startQuest() {
        startInitializers();
        handleClose();
    }

    void cancelQuest() { handleClose(); }

    Ref<gui::GUITrigger> _confirmTrigger;
    Ref<gui::GUITrigger> _cancelTrigger;
};

const PopupEntry<QuestlineDialogPopup, std::string, Ref<world::WorldObject>, script::Initializers>
    kEntry(PopupEnum::QUESTLINE_DIALOG_POPUP);

} // namespace
} // namespace zanderly::ui
