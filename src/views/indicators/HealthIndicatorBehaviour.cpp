/*
 * Draws a heart that is filled by the share of health left, with the number on it. setup() stacks
 * the parts from back to front, and update() crops the full heart so that the blank one behind
 * shows through. Later changes of health appear only when update() is called again.
 */
#include "views/indicators/HealthIndicatorBehaviour.h"

#include "gui/Elements.h"
#include "script/properties/Properties.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {
namespace {

constexpr Point kHeartAt{0, -44};
constexpr double kBackgroundScale = 4;
constexpr Rect kNumberBox{-36, -65, 73, 45};
constexpr Point kHighlightAt{-5, -76};

} // namespace

HealthIndicatorBehaviour::HealthIndicatorBehaviour(world::WorldObject& owner) : _owner(owner) {}

vexlin::Node& HealthIndicatorBehaviour::setup() {
    _container = make<gui::GUIContainer>();
    _container->add(gui::asset("hud_heart_bkgd"), kHeartAt, kBackgroundScale);
    _container->add(gui::asset("hud_heart_blank"), kHeartAt);
    _heart = _container->add(gui::asset("hud_heart_full"), kHeartAt);
    _heart->setCropMethod(gui::CropMethod::RECT_CROP_LEFT_TOP);
    _health = _container->add(gui::label("", "buttons_30", kNumberBox.size()), kNumberBox.topLeft());
    _container->add(gui::asset("hud_heart_hilite"), kHighlightAt);
    // Comes after the heart and the label exist, because update() uses both.
    update();
    return _container->node();
}

void HealthIndicatorBehaviour::destroy() {
    if (const auto container = std::exchange(_container, nullptr))
        container->dispose();
    _heart = nullptr;
    _health = nullptr;
}

void HealthIndicatorBehaviour::update() {
    if (!_container)
        return;
    const std::int32_t health = std::max(0, _owner->properties->getValue(HEALTH).toInt32());
    // A double, so that the division keeps its fraction: 30 of 40 gives 0.75, not 0.
    const double most = _owner->properties->getValue(HEALTH_MAX).toInt32();
    // Health above the maximum fills the heart and no more, though the number shows it in full; a
    // maximum of 0 leaves the heart empty.
    _heart->cropHeight(most > 0 ? std::min(1.0, health / most) : 0);
    _health->setText(std::to_string(health));
}

} // namespace zanderly::views
