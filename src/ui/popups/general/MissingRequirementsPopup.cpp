/*
 * Lists what is missing as a row of slots and prices them together for one purchase. The
 * descriptor given to the window supplies the missing things, and each slot holds the progress of
 * one. Their signals drive the window: an update works the price out again, a completion drops the
 * slot, and the last completion closes the window. A paid skip performs the descriptor's action
 * and then destroys it, while handleClose destroys it without performing anything.
 */
#include "ui/popups/general/MissingRequirementsPopup.h"

#include "economy/costs/CostUtil.h"
#include "gui/ControlIds.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/general/MissingRequirementSlot.h"
#include "ui/popups/general/PopupDescriptor.h"

namespace zanderly::ui::MissingRequirementsPopup {
namespace {

constexpr double kBackdropScale = 60;
constexpr Rect kTitleBox{-700, -480, 1400, 130};
constexpr Rect kAdviceBox{-600, -320, 1200, 140};
constexpr double kSlotsY = -20;
constexpr double kSlotSpacing = 185;
constexpr Point kSkipAt{0, 330};
/// Seen from the skip button.
constexpr Rect kSkipLabelBox{-500, -140, 1000, 70};
constexpr int kSkipWidth = 231;

class Window final : public PopupWindow {
public:
    explicit Window(PopupDescriptor& descriptor) : _desc(descriptor) {}

    Ref<gui::GUIImage> getBlend() override {
        return backdrop("popup_big_blende", kBackdropScale, vexlin::events::kTouchTap);
    }
    bool isBlendSwipeActive() const override { return false; }
    void handleClose() override;

private:
    void constructed() override;
    void addSkipArea();
    void addSlots();
    void arrangeSlots();
    void updateSkipCost();
    void offerPremiumShop();
    void onCompleted(script::ProgressDescriptor& progress);
    void skip();

    Ref<PopupDescriptor> _desc;
    std::vector<Ref<MissingRequirementSlot>> _slots;
    Value _currentCost;
    Ref<gui::GUITrigger> _skipBtn;
    Ref<gui::GUIContainer> _skipContainer;
    /// The last slot first.
    std::vector<Ref<script::ProgressDescriptor>> _unskippable;
};

void Window::constructed() {
    PopupWindow::constructed();
    addCloseButton();
    add(gui::label(TextIds::NOT_QUITE_ENOUGH, "vignette_yellow_95", kTitleBox.size()), kTitleBox.topLeft());
    add(gui::label(TextIds::TAP_WHAT_IS_MISSING, "vignette_50", kAdviceBox.size()), kAdviceBox.topLeft());
    // Must come before updateSkipCost, which sets the button and the container made here.
    addSkipArea();
    addSlots();
    arrangeSlots();
    updateSkipCost();
    // Reads the list that updateSkipCost has just filled, but waits for the window to be shown. It
    // runs once only, so later updates open no shop.
    showed.addOnce(this, &Window::offerPremiumShop);
}

void Window::addSkipArea() {
    _skipContainer = add(make<gui::GUIContainer>(), kSkipAt);
    _skipBtn = _skipContainer->add(gui::button("button_orange", kSkipWidth, TextIds::FINISH));
    _skipBtn->containerId = ControlIds::SKIP;
    _skipBtn->tapped.add(this, &Window::skip);
    _skipContainer->add(gui::label(TextIds::GET_IT_ALL_NOW, "vignette_50", kSkipLabelBox.size()),
                        kSkipLabelBox.topLeft());
}

void Window::addSlots() {
    for (const Ref<script::ProgressDescriptor>& progress : _desc->findMissing()) {
        _slots.push_back(add(make<MissingRequirementSlot>(*progress)));
        progress->updated.add(this, &Window::updateSkipCost);
        progress->completed.add(this, &Window::onCompleted);
    }
    if (!_slots.empty())
        _slots.back()->containerId = ControlIds::SHOW;
}

void Window::arrangeSlots() {
    // Centres the row, also after a slot has gone: three slots stand at -185, 0 and 185, two at
    // -92.5 and 92.5.
    double x = -(static_cast<double>(_slots.size()) - 1) * kSlotSpacing / 2;
    for (const Ref<MissingRequirementSlot>& slot : _slots) {
        slot->setPosition({x, kSlotsY});
        x += kSlotSpacing;
    }
}

void Window::updateSkipCost() {
    _currentCost = Value::list();
    // Everything is reset before the loop, since an earlier pass may have hidden the area,
    // disabled the button or left slots in the list.
    _unskippable.clear();
    _skipBtn->enable();
    _skipContainer->setVisible(true);
    for (const Ref<MissingRequirementSlot>& slot : _slots) {
        script::ProgressDescriptor& progress = slot->getDesc();
        // One slot without a price hides the whole offer, because the sum could not cover that
        // slot.
        if (progress.getSkipCost().isNullish()) {
            _skipContainer->setVisible(false);
            return;
        }
        economy::CostUtil::sumCosts(_currentCost, progress.getSkipCost());
        // Such a slot still counts towards the price shown, but it locks the button for all of
        // them.
        if (!progress.isSkippable()) {
            _skipBtn->disable();
            _unskippable.emplace(_unskippable.begin(), progress);
        }
    }
    _skipBtn->setText(_currentCost.empty() ? G::cnt->getLockit(TextIds::FINISH)
                                           : link::LockitUtil::getCostText(_currentCost));
}

void Window::offerPremiumShop() {
    // Takes the list out of the member first, so that an update set off by opening a shop can
    // clear the member without disturbing this loop. It stops at the first shop that opens.
    for (const Ref<script::ProgressDescriptor>& progress : std::exchange(_unskippable, {})) {
        if (progress->openPremiumShop())
            return;
    }
}

void Window::onCompleted(script::ProgressDescriptor& progress) {
    const auto done = std::ranges::find_if(_slots, [&](const auto& slot) { return &slot->getDesc() == &progress; });
    if (done == _slots.end())
        return;
    discard(*done);
    _slots.erase(done);
    // With the last slot gone the window closes through handleClose, so the descriptor is
    // destroyed but not performed.
    if (_slots.empty())
        return handleClose();
    arrangeSlots();
    updateSkipCost();
}

void Window::skip() {
    if (!economy::CostUtil::canAffordList(_currentCost)) {
        // The new popup asks for the resources of the whole price. It is given no callback, so its
        // own skip has no further action to perform.
        G::popwMgr->removeCurrentPopupAndShowNew(PopupEnum::MISSING_REQUIREMENTS_POPUP,
                                                 PopupDescriptor::ofCost(_currentCost));
        return;
    }
    // One skip may complete another slot, which must not close the popup halfway.
    for (const Ref<MissingRequirementSlot>& slot : _slots) {
        slot->getDesc().updated.removeOwner(this);
        slot->getDesc().completed.removeOwner(this);
    }
    for (const Ref<MissingRequirementSlot>& slot : _slots)
        slot->getDesc().skip();
    // The base version is called because this class's handleClose would destroy the descriptor
    // before perform has run.
    PopupWindow::handleClose();
    _desc->perform();
    _desc->destroy();
}

void Window::handleClose() {
    // For an initializer this is the step that taps the target again; for a plain cost it does
    // nothing.
    _desc->destroy();
    PopupWindow::handleClose();
}

const PopupEntry<Window, PopupDescriptor&> kEntry(PopupEnum::MISSING_REQUIREMENTS_POPUP);

void open(const Ref<PopupDescriptor>& descriptor) {
    G::popwMgr->removeCurrentPopup();
    G::popwMgr->addPopup(PopupEnum::MISSING_REQUIREMENTS_POPUP, descriptor);
}

} // namespace

void fromInitializer(script::Initializer& initializer, const Ref<world::WorldObject>& target,
                     const Ref<world::IInteractable>& interactable) {
    open(PopupDescriptor::ofInitializer(initializer, target, interactable));
}

void fromCost(const Value& cost, std::function<void()> callback) {
    open(PopupDescriptor::ofCost(cost, std::move(callback)));
}

} // namespace zanderly::ui::MissingRequirementsPopup
