#include "economy/draws/VisualDraw.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/draw/SlotMachineView.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

constexpr double kBackdropScale = 10;
constexpr Point kMachineAt{-120, 0};
constexpr int kButtonWidth = 365;
constexpr Point kStopAt{560, 0};
constexpr Point kAcceptAt{560, -90};
constexpr Point kRedrawAt{560, 90};

/// A draw presented as a one-reel slot machine: the player stops the reel, then takes the prize or pays to draw
/// again. It closes only by accepting; whatever else closes it brings it back, except a reload.
class SlotMachineDrawPopup final : public PopupWindow {
public:
    explicit SlotMachineDrawPopup(economy::VisualDraw& visualDraw) : _visualDraw(visualDraw) {}

    Ref<gui::GUIImage> getBlend() override { return backdrop("window_quests_blende", kBackdropScale); }

private:
    void constructed() override;
    void beforeRemove() override;
    Ref<gui::GUITrigger> addButton(std::string_view style, std::string_view text, std::string_view id, Point at);
    void spin();
    void onStopTap();
    void onSpinComplete();
    void onRedrawTap();
    void onAcceptTap();

    Ref<economy::VisualDraw> _visualDraw;
    Ref<SlotMachineView> _slotMachineView;
    Ref<gui::GUITrigger> _stopButton;
    Ref<gui::GUITrigger> _acceptButton;
    Ref<gui::GUITrigger> _redrawButton;
    bool _accepted = false;
};

void SlotMachineDrawPopup::constructed() {
    PopupWindow::constructed();
    Ornaments::addGreenery(*this);
    _slotMachineView = add(make<SlotMachineView>(), kMachineAt);
    _stopButton = addButton("button_green", G::cnt->getLockit(TextIds::STOP), ControlIds::STOP_SPIN, kStopAt);
    _stopButton->disable();
    _stopButton->tapped.add(this, &SlotMachineDrawPopup::onStopTap);

    std::string redraw = G::cnt->getLockit(TextIds::AGAIN);
    for (const Value pair : _visualDraw->getRedrawCost().items())
        redraw += " %r{" + pair[0].toText() + "}" + pair[1].toText();
    _redrawButton = addButton("button_golden", redraw, "", kRedrawAt);
    _redrawButton->tapped.add(this, &SlotMachineDrawPopup::onRedrawTap);

    // Not a child until the reel has been stopped.
    _acceptButton = gui::button("button_green", kButtonWidth, G::cnt->getLockit(TextIds::TAKE_IT), "buttons_30");
    _acceptButton->containerId = ControlIds::ACCEPT;
    _acceptButton->setVisible(false);
    _acceptButton->tapped.add(this, &SlotMachineDrawPopup::onAcceptTap);
    showed.addOnce(this, &SlotMachineDrawPopup::spin);
}

Ref<gui::GUITrigger> SlotMachineDrawPopup::addButton(std::string_view style, std::string_view text, std::string_view id,
                                                     Point at) {
    Ref<gui::GUITrigger> button = add(gui::button(style, kButtonWidth, text, "buttons_30"), at);
    button->containerId = id;
    button->setVisible(false);
    return button;
}

void SlotMachineDrawPopup::spin() {
    _slotMachineView->startSpin(_visualDraw->getItems(), _visualDraw->getCurrentDraw());
    _stopButton->setVisible(true);
    _stopButton->enable();
}

void SlotMachineDrawPopup::onStopTap() {
    _slotMachineView->onSpinComplete.addOnce(this, &SlotMachineDrawPopup::onSpinComplete);
    _slotMachineView->stopSpin();
    _stopButton->disable();
    add(_acceptButton, kAcceptAt);
}

void SlotMachineDrawPopup::onSpinComplete() {
    _stopButton->setVisible(false);
    _stopButton->enable();
    _acceptButton->setVisible(true);
    _redrawButton->setVisible(true);
    // Nothing to draw stays nothing.
    if (_visualDraw->getCurrentDraw() && _visualDraw->canRedraw())
        _redrawButton->enable();
    else
        _redrawButton->disable();
}

void SlotMachineDrawPopup::onRedrawTap() {
    Tooltip::removeCurrent();
    _visualDraw->redraw();
    // A redraw that could not be paid has closed this popup, and brings it back for the same draw.
    if (disposed())
        return;
    _acceptButton->setVisible(false);
    _redrawButton->setVisible(false);
    removeChild(*_acceptButton);
    spin();
}

void SlotMachineDrawPopup::onAcceptTap() {
    Tooltip::removeCurrent();
    _accepted = true;
    _visualDraw->accept();
    handleClose();
}

void SlotMachineDrawPopup::beforeRemove() {
    if (_accepted || G::popwMgr->isClearing())
        return;
    // Asked for again once whatever closed it shows what it opened in its place, so that this comes after that.
    G::enterFrame.addOnce(_visualDraw.get(), [draw = Weak<economy::VisualDraw>(_visualDraw)] {
        if (const Ref<economy::VisualDraw> again = draw.lock())
            G::popwMgr->addPopup(PopupEnum::SLOT_MACHINE_DRAW_POPUP, again);
    });
}

const PopupEntry<SlotMachineDrawPopup, economy::VisualDraw&> kEntry(PopupEnum::SLOT_MACHINE_DRAW_POPUP);

} // namespace
} // namespace zanderly::ui
