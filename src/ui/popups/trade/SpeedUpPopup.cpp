/*
 * Shows how long a running wait still has and how long it would have after the chosen speed-up,
 * and then applies that speed-up. Picking a slot lets it set up the shared slider, and the
 * slider's value times the slot's seconds gives the time cut. A one-second timer reads the cost
 * and remaining time again and closes the popup once the wait is over. The use button hands the
 * slider's amount to the chosen slot, which does the spending. The slots, slider and time texts
 * are built before the first selection, because selecting touches all of them.
 */
#include "base/Numbers.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/Timer.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/trade/SpeedUpSlots.h"
#include "ui/widgets/controls/Slider.h"

#include <map>

namespace zanderly::ui {
namespace {

using speed_up::BoostSlotContainer;
using speed_up::SkipSlotContainer;
using speed_up::SlotContainer;

constexpr double kBackdropScale = 60;
constexpr platform::Millis kRefreshMillis = 1000;
constexpr double SLOT_OFFSET = 220;

constexpr Rect kTitleBox{-571, -640, 1142, 52};
constexpr double kColumnX = 300;
constexpr Rect kColumnLabelBox{-272, -520, 544, 52};
constexpr Rect kTimeBox{-282, -460, 565, 126};
constexpr double kUpperDividersY = -300;
constexpr Rect kHeaderBox{-571, -260, 1142, 52};
constexpr double kSlotsY = -70;
constexpr Point kSliderAt{0, 170};
constexpr double kLowerDividersY = 300;
constexpr Point kUseAt{0, 420};
constexpr int kUseWidth = 358;
constexpr double kDividerWidth = 512;
constexpr double kPulseScale = 1.4;
constexpr double kPulseSeconds = 0.1;

/// Shortens the wait of one running schedule: skipped at once for its cost, or cut by boost items.
class SpeedUpPopup final : public PopupWindow {
public:
    explicit SpeedUpPopup(SpeedUpBoost& speedUpBoost) : _speedUpBoost(speedUpBoost) {}

    Ref<gui::GUIImage> getBlend() override { return backdrop("popup_big_blende", kBackdropScale); }
    bool isBlendSwipeActive() const override { return false; }
    void dispose() override;

private:
    void constructed() override;
    void addDecoration();
    void addTimes();
    void addSlots();
    void onSlotSelected(const Value& id);
    void onSliderChanged();
    void updateSpeedUpText(double time, bool pulse);
    void onTimerEvent();
    void onUseTap();
    double chosenTime() const;

    Ref<SpeedUpBoost> _speedUpBoost;
    Ref<platform::Timer> _timer;
    Ref<RadioButtonGroup> _slotsRadioGroup;
    // Keyed by each slot's containerId, the id under which onSlotSelected() looks a slot up.
    std::map<std::string, Ref<SlotContainer>> _slots;
    Ref<SkipSlotContainer> _slotSkip;
    // Weak, since _slots holds the slots; empty until the first selection.
    Weak<SlotContainer> _selectedSlot;
    Ref<Slider> _slider;
    Ref<gui::GUITextField> _remainingTimeText;
    Ref<gui::GUIContainer> _speedUpTimeTextContainer;
    Ref<gui::GUITextField> _speedUpTimeText;
    // Kept so that a new pulse can cancel one that is still running.
    Ref<platform::Timeline> _speedUpTimeTextAnim;
    Ref<gui::GUITrigger> _triggerConfirm;
};

void SpeedUpPopup::constructed() {
    PopupWindow::constructed();
    addCloseButton();
    // A title id of 0 means no title is drawn.
    if (const std::uint32_t title = _speedUpBoost->getInitializerTextId(); title > 0)
        add(gui::label(static_cast<int>(title), "buttons_40", kTitleBox.size()), kTitleBox.topLeft());
    addDecoration();
    addSlots();
    _slider = add(make<Slider>(), kSliderAt);
    _slider->containerId = ControlIds::AMOUNT;
    _slider->onChanged.add(this, &SpeedUpPopup::onSliderChanged);
    add(gui::label(TextIds::CHOOSE_HOW_TO_HURRY, "buttons_40", kHeaderBox.size()), kHeaderBox.topLeft());
    addTimes();
    _triggerConfirm = add(gui::button("button_green", kUseWidth, TextIds::USE), kUseAt);
    _triggerConfirm->containerId = ControlIds::ACCEPT;
    _triggerConfirm->tapped.add(this, &SpeedUpPopup::onUseTap);

    _timer = make<platform::Timer>(kRefreshMillis);
    _timer->ticked.add(this, &SpeedUpPopup::onTimerEvent);
    _timer->start();
    // addSlots() selects in the radio group before it listens to it, so this call does the popup's
    // own part of the first selection. It has to follow the slider and the texts, which it fills.
    onSlotSelected("premium");
    // Fills the remaining time now rather than a second later, and closes at once if the wait is
    // already over.
    onTimerEvent();
}

void SpeedUpPopup::addDecoration() {
    // Two pieces at x -256 and 256 for each height: they lie 512 apart, so pieces of that width
    // meet in the middle.
    for (const double y : {kUpperDividersY, kLowerDividersY})
        for (const double side : {-1.0, 1.0})
            add(gui::asset("gui_divider_25percent_wide"), {side * kDividerWidth / 2, y});
}

void SpeedUpPopup::addTimes() {
    // The left label runs from -300 - 272 = -572 to -28 and the right one from 28 to 572, so the
    // columns mirror each other.
    add(gui::label(TextIds::TIME_LEFT, "buttons_40", kColumnLabelBox.size()),
        {-kColumnX + kColumnLabelBox.x, kColumnLabelBox.y});
    _remainingTimeText =
        add(gui::label("", "vignette_yellow_95", kTimeBox.size()), {-kColumnX + kTimeBox.x, kTimeBox.y});
    add(gui::label(TextIds::AFTERWARDS, "buttons_40", kColumnLabelBox.size()),
        {kColumnX + kColumnLabelBox.x, kColumnLabelBox.y});
    // Pulses around its middle.
    _speedUpTimeTextContainer = add(make<gui::GUIContainer>(), {kColumnX, kTimeBox.center().y});
    // The container stands at y -397, the middle of the time box. Starting the text 63 above that
    // puts it back on the box's rows, level with the left column, while scaling works from the
    // centre.
    _speedUpTimeText = _speedUpTimeTextContainer->add(gui::label("", "vignette_orange_95", kTimeBox.size()),
                                                      {kTimeBox.x, -kTimeBox.height / 2});
}

void SpeedUpPopup::addSlots() {
    const std::vector<Value> boosts = SpeedUpBoost::getAvailableBoosts();
    _slotsRadioGroup = add(make<RadioButtonGroup>(), {0, kSlotsY});
    _slotsRadioGroup->containerId = ControlIds::BOOSTS;
    // The skip slot goes first, so index 0 in the group is the skip choice.
    std::vector<Ref<SlotContainer>> row{_slotSkip =
                                            make<SkipSlotContainer>(*_speedUpBoost, _speedUpBoost->getHastenCost())};
    for (const Value& boost : boosts)
        row.push_back(make<BoostSlotContainer>(*_speedUpBoost, boost));
    // The row holds one slot more than there are boosts, so half of boosts * 220 centres it. With
    // three boosts the four slots stand at -330, -110, 110 and 330; with none the skip slot stands
    // at 0.
    double x = -SLOT_OFFSET * static_cast<double>(boosts.size()) / 2;
    for (const Ref<SlotContainer>& slot : row) {
        _slotsRadioGroup->add(slot, {x, 0});
        _slotsRadioGroup->addCustomButtonToGroup(*slot);
        _slots[slot->containerId] = slot;
        x += SLOT_OFFSET;
    }
    // Selected before the listener is added, because onSlotSelected() needs the slider, which
    // constructed() makes only after this method.
    _slotsRadioGroup->select(0);
    _slotsRadioGroup->selected.add(this, &SpeedUpPopup::onSlotSelected);
}

void SpeedUpPopup::onSlotSelected(const Value& id) {
    // The old slot lets go first: both use the same slider, and the new slot's setup must not
    // reach the old slot's listener.
    if (const Ref<SlotContainer> before = _selectedSlot.lock())
        before->onDeselect();
    const auto found = _slots.find(id.toText());
    if (found == _slots.end())
        return;
    _selectedSlot = found->second;
    found->second->onSelect(*_slider);
    // Slots set the slider up at 1, so the time of one unit is the right preview here. No pulse,
    // as the player has not moved the slider.
    updateSpeedUpText(found->second->boostTime(), false);
}

// Seconds cut by the current choice: a 600-second boost with the slider at 3 gives 1800. The skip
// slot's boostTime() is 0, so it gives 0 whatever the slider says, as does having no slot.
double SpeedUpPopup::chosenTime() const {
    const Ref<SlotContainer> chosen = _selectedSlot.lock();
    return chosen ? chosen->boostTime() * _slider->currentValue() : 0;
}

void SpeedUpPopup::onSliderChanged() {
    updateSpeedUpText(chosenTime(), true);
}

void SpeedUpPopup::updateSpeedUpText(double time, bool pulse) {
    const double rest = _speedUpBoost->getRemainingTime() - time;
    // A time of 0 stands for the skip slot, which ends the wait outright. With 3600 seconds left,
    // five boosts of 600 show 600 seconds, while six leave 0 and show the done text, as would any
    // larger number.
    _speedUpTimeText->setText(time > 0 && rest > 0 ? link::LockitUtil::getFormattedTimeText(toInt32(rest))
                                                   : G::cnt->getLockit(TextIds::DONE_AT_ONCE));
    if (!pulse)
        return;
    // Quick slider moves can arrive within the 0.2 seconds of a pulse. Cancelling it and returning
    // to scale 1 makes each pulse start from the same size.
    platform::cancel(_speedUpTimeTextAnim);
    _speedUpTimeTextContainer->setScale(1);
    _speedUpTimeTextAnim = platform::timeline(*_speedUpTimeTextContainer);
    _speedUpTimeTextAnim->appendSequence({platform::tween(*_speedUpTimeTextContainer, kPulseSeconds).scale(kPulseScale),
                                          platform::tween(*_speedUpTimeTextContainer, kPulseSeconds).scale(1)});
}

// Runs on each tick and once from constructed(). An empty cost also counts as nothing left to
// speed up.
void SpeedUpPopup::onTimerEvent() {
    // A wait that has ended leaves nothing to speed up, whatever its cost still says.
    const Value cost = _speedUpBoost->getHastenCost();
    if (cost.empty() || _speedUpBoost->getRemainingTime() <= 0) {
        _timer->stop();
        return handleClose();
    }
    _slotSkip->updateCost(cost);
    _remainingTimeText->setText(link::LockitUtil::getFormattedTimeText(toInt32(_speedUpBoost->getRemainingTime())));
    // The time afterwards shrinks along with the wait, so it is worked out again for the same
    // choice, without a pulse.
    updateSpeedUpText(chosenTime(), false);
}

void SpeedUpPopup::onUseTap() {
    const Ref<SlotContainer> chosen = _selectedSlot.lock();
    // The wait can end between two ticks. A tap in that gap closes the popup without spending
    // anything.
    if (!chosen || _speedUpBoost->getRemainingTime() <= 0)
        return handleClose();
    // A refused speed-up leaves the popup open for another choice. The isRemoved() test covers a
    // popup that went away during hasten(), which must not be closed again.
    if (chosen->hasten(toInt32(_slider->currentValue())) && !isRemoved())
        handleClose();
}

void SpeedUpPopup::dispose() {
    // Emptying _timer first means a second pass through here skips this part.
    if (const Ref<platform::Timer> timer = std::exchange(_timer, nullptr)) {
        timer->ticked.remove(this, &SpeedUpPopup::onTimerEvent);
        timer->stop();
    }
    // Drops the popup's own listener together with the one a selected boost slot has put on the
    // slider.
    _slider->onChanged.removeAll();
    PopupWindow::dispose();
}

// Ties the popup to its enum value; the types after the class repeat the constructor's parameters.
const PopupEntry<SpeedUpPopup, SpeedUpBoost&> kEntry(PopupEnum::SPEED_UP_POPUP);

} // namespace
} // namespace zanderly::ui
