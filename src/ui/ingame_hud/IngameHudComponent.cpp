/*
 * Holds what the panel's components have in common: the descriptor, the points where drops fly to,
 * and the hit test by which the panel tells a touch on itself from one on the map. By default a
 * component offers no button.
 */
#include "ui/ingame_hud/IngameHudComponent.h"

#include "gui/MobileUIScale.h"
#include "gui/buttons/TriggerBase.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Node.h"
#include "vexlin/scene/Renderable.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

bool isSwitchedOffControl(const vexlin::Node& node) {
    const Ref<gui::GUIContainer> element = gui::GUIContainer::of(node);
    // Being a trigger is what counts: a plain container with its mouse switched off is not a
    // control.
    return element && node.isVisible() && !element->mouseEnabled() && element.as<gui::TriggerBase>();
}

/// As the renderer's hit test, except that a switched-off control and all it holds count as touchable.
bool coversNode(const vexlin::Node& node, Point point, bool withinSwitchedOff) {
    // The flag is handed down, so the children of a grey button are judged by visibility alone,
    // even if they take no touches themselves.
    withinSwitchedOff = withinSwitchedOff || isSwitchedOffControl(node);
    if (withinSwitchedOff ? !node.isVisible() : !node.touchEnabled())
        return false;
    const std::span<const Ref<vexlin::Node>> children = node.children();
    if (std::any_of(children.rbegin(), children.rend(),
                    [&](const Ref<vexlin::Node>& child) { return coversNode(*child, point, withinSwitchedOff); }))
        return true;
    return std::ranges::any_of(node.renderables(), [&](const Ref<vexlin::Renderable>& renderable) {
        // A renderable without a hitmask covers nothing.
        const vexlin::Hitmask* mask = renderable ? renderable->getHitmask() : nullptr;
        return mask && mask->hitTest(point.x, point.y, node.derivedX(), node.derivedY(), node.derivedScaleX(),
                                     node.derivedScaleY());
    });
}

} // namespace

bool covers(const gui::GUIContainer& element, Point point) {
    return coversNode(element.node(), point, false);
}

void IngameHudComponent::init(script::IHUDDescriptor& descriptor) {
    _descriptor = descriptor;
}

void IngameHudComponent::giveWayToModifiers() {
    using HudLayoutEvent::BottomComponentUpdate;
    G::eventBus->addEventListener(BottomComponentUpdate::TYPE, this, [this](const BottomComponentUpdate& event) {
        // Each update decides afresh: a mask of 2048 or 2049 hides the component, and a mask of 1
        // brings it back.
        setVisible(!(event.mask & MODIFIERS_COMPONENT));
    });
}

Ref<InitializerButton> IngameHudComponent::initializerAt(Point) {
    return nullptr;
}

std::optional<Point> IngameHudComponent::getDropDestination(std::string_view dropType) const {
    const auto found = _dropDestination.find(dropType);
    return found == _dropDestination.end() ? std::nullopt : std::optional(found->second);
}

void IngameHudComponent::addDropDestination(std::string_view dropType, Point point) {
    const Point stageCenter{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2};
    // The component must already stand in its place, as its position is read now. With a scale of
    // 0.5 and a stage of 1000 by 600, the point {10, 0} in a component at {90, 0} becomes {550,
    // 300}. A second point for the same type replaces the first.
    _dropDestination[std::string(dropType)] = (point + position()) * G::uiScale->scale() + stageCenter;
}

} // namespace zanderly::ui
