/*
 * Draws the slots of the speed-up row and passes the player's choice on to SpeedUpBoost. The base
 * class draws the frame and the chosen mark and offers them to the radio group as its off and on
 * graphics. The skip slot shows a cost that can be replaced while it is on screen. A boost slot
 * listens to the shared slider only between onSelect() and onDeselect(), and meanwhile shows how
 * many items would remain.
 */
#include "ui/popups/trade/SpeedUpSlots.h"

#include "base/Numbers.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/images/GUIAssets.h"
#include "gui/images/GUIImage.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/widgets/controls/Slider.h"

namespace zanderly::ui::speed_up {
namespace {

constexpr double kChosenScale = 2;
constexpr double kSecondsToAnHour = 3600;
constexpr double kCostPictureScale = 0.7;
constexpr Rect kCostAmountBox{-70, -20, 60, 40};
constexpr Point kCostPictureAt{30, 0};
constexpr Point kBoostPictureAt{0, -22};
constexpr double kBoostPictureScale = 0.8;
constexpr Rect kBoostTimeBox{-87, 20, 174, 78};
constexpr Rect kBoostCountBox{10, -104, 108, 52};

} // namespace

void SlotContainer::constructed() {
    GUIContainer::constructed();
    _container = add(gui::asset("honey_menu_container_sqr_big"));
    _slotSelectedImage = add(gui::asset("container_sqr_chosen_hollow"), {}, kChosenScale);
    // Hidden at first; the radio group gets this image through onGraphic().
    _slotSelectedImage->setVisible(false);
}

gui::GUIContainer& SlotContainer::onGraphic() const {
    return *_slotSelectedImage;
}

gui::GUIContainer& SlotContainer::offGraphic() const {
    return *_container;
}

void SkipSlotContainer::constructed() {
    // The radio group and the popup's map both know a slot by this id.
    containerId = ControlIds::PREMIUM;
    SlotContainer::constructed();
    updateCost(_cost);
}

void SkipSlotContainer::updateCost(const Value& cost) {
    _cost = cost;
    // The popup calls this on every refresh, so the old rows have to go or new ones would pile up
    // over them.
    if (_costContainer)
        _costContainer->dispose();
    _costContainer = add(make<gui::GUIContainer>());
    _costContainer->setMouseEnabled(false);
    // Centres the rows on the slot: one row stands at 0, two at -40 and 40, three at -80, 0 and
    // 80.
    double y = -(static_cast<double>(cost.size()) - 1) * RESOURCE_OFFSET / 2;
    // Each pair holds a property id and then its amount.
    for (const Value pair : cost.items()) {
        _costContainer->add(gui::label(pair[1].toText(), "buttons_30", kCostAmountBox.size()),
                            {kCostAmountBox.x, y + kCostAmountBox.y});
        _costContainer->add(gui::icon(G::cnt->getData(T::PROPERTIES, pair[0])["img"].textOr(), true),
                            {kCostPictureAt.x, y}, kCostPictureScale);
        y += RESOURCE_OFFSET;
    }
}

// The amount plays no part, since a skip takes the whole wait.
bool SkipSlotContainer::hasten(int) {
    return _speedUpBoost->hasten();
}

void SkipSlotContainer::onSelect(Slider& slider) {
    // A skip is a single purchase, so the slider is pinned to 1 and locked.
    slider.setup(1, 1, 1, 1);
    slider.disable();
}

// _data is declared before _count and so is already filled when the count is read from it; the
// parameter has been moved from by then. The count is read this once and not refreshed.
BoostSlotContainer::BoostSlotContainer(SpeedUpBoost& speedUpBoost, Value data)
    : SlotContainer(speedUpBoost), _data(std::move(data)),
      _count(G::property->getValue(_data["id"].toText()).toInt32()) {}

void BoostSlotContainer::constructed() {
    containerId = _data["id"].toText();
    SlotContainer::constructed();
    // Placed by the picture's own origin, as the boosts' art is drawn.
    const auto picture = make<gui::GUIImage>();
    gui::GUIAssets::drawImage(*picture, G::cnt->getData(T::PROPERTIES, _data["id"])["img"].textOr(), gui::kWithAlpha);
    add(picture, kBoostPictureAt, kBoostPictureScale)->setMouseEnabled(false);
    // 1800 seconds take the minutes style; 3600 and more take the hours style.
    const double seconds = _data["time"].toNumber();
    add(gui::label(SpeedUpBoost::getBoostFormattedTime(toInt32(seconds)),
                   seconds < kSecondsToAnHour ? "boost_speedup_minutes" : "boost_speedup_hours", kBoostTimeBox.size()),
        kBoostTimeBox.topLeft())
        ->setMouseEnabled(false);
    _countText = add(gui::label("", "buttons_40", kBoostCountBox.size()), kBoostCountBox.topLeft());
    _countText->setMouseEnabled(false);
    showCount(_count);
}

void BoostSlotContainer::showCount(int count) {
    _countText->setText("x" + std::to_string(count));
}

double BoostSlotContainer::boostTime() const {
    return _data["time"].toNumber();
}

bool BoostSlotContainer::hasten(int amount) {
    return _speedUpBoost->hastenBoost(_data["id"], amount);
}

void BoostSlotContainer::onSelect(Slider& slider) {
    // The slider's upper end. With 1 or less there is nothing to choose, and the slider is locked
    // below.
    const int most = _speedUpBoost->getMaxBoostCount(_data["id"]);
    _slider = slider;
    // Added before the setup, so that a change signalled during it is heard too.
    slider.onChanged.add(this, &BoostSlotContainer::onSliderChanged);
    slider.setup(1, 1, most, 1);
    if (most > 1)
        slider.enable();
    else
        slider.disable();
}

// Undoes onSelect(): leaves the slider to the next slot and shows the full count again.
void BoostSlotContainer::onDeselect() {
    if (const Ref<Slider> slider = _slider.lock())
        slider->onChanged.remove(this, &BoostSlotContainer::onSliderChanged);
    _slider.reset();
    showCount(_count);
}

void BoostSlotContainer::onSliderChanged(const Value& value) {
    // What would be left after use: 5 items with the slider at 2 show x3.
    showCount(_count - toInt32(value.toNumber()));
}

} // namespace zanderly::ui::speed_up
