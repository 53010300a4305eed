/*
 * Shows how full an animal's donation is, as a bar with a text over it, and performs the claim
 * when the button is tapped. The bar and text are built once, and update then refreshes them from
 * the controller. It runs at the end of construction, after a claim, and whenever the owner of the
 * slot calls it.
 */
#include "ui/ingame_hud/animal/AnimalDonationSlot.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "gui/GUIUtil.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

constexpr Rect kBar{-300, -30, 422, 60};
constexpr int kBarEnd = 30;
constexpr Point kCoinAt{-320, 0};
constexpr double kCoinScale = 0.85;
constexpr Point kButtonAt{265, 0};
constexpr int kButtonWidth = 240;

} // namespace

AnimalDonationSlot::AnimalDonationSlot(behaviours::ControllerAnimal& animal, Ref<script::Initializer> claim)
    : _animal(animal), _initializer(std::move(claim)) {}

void AnimalDonationSlot::constructed() {
    GUIContainer::constructed();
    add(gui::asset("progressbar_currency_bkgd"), kBar.center());
    // Placed by its left edge and at y 0, the vertical middle of a box that runs from -30 to 30.
    _bar = add(make<gui::GUIHorizontalProgressBar>(kBar.width), {kBar.x, 0});
    _bar->setStyle("progressbar_currency", kBarEnd, false).create();
    add(gui::asset("progressbar_currency_glass"), kBar.center());
    _progressText = gui::GUIUtil::addLabel(*this, "", "buttons_40", kBar);
    add(gui::button("button_green", kButtonWidth, TextIds::COLLECT_REWARD), kButtonAt)
        ->tapped.add(this, &AnimalDonationSlot::claim);
    add(gui::icon(G::cnt->getData(T::PROPERTIES, shell::GameEnum::GOLD)["img"].textOr()), kCoinAt, kCoinScale);
    update();
}

void AnimalDonationSlot::update() {
    const std::int32_t capacity = _animal->details()["donation_capacity"].toInt32();
    const std::int32_t donation = _animal->getCurrentDonation();
    // Only the bar is clamped: a donation of 120 with a capacity of 100 fills the bar, while the
    // text reads 120/100.
    _bar->setValues(0, capacity, gui::GUIUtil::clamp(donation, 0, capacity));
    _progressText->setText(text::format("{}/{}", donation, capacity));
}

void AnimalDonationSlot::claim() {
    if (_initializer)
        _initializer->perform(_animal->getOwner());
    // Performing the claim can rebuild the panel and dispose this slot, after which its children
    // must not be touched.
    if (!disposed())
        update();
}

} // namespace zanderly::ui
