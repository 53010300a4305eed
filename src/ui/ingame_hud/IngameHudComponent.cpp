#include "ui/ingame_hud/IngameHudComponent.h"

#include "gui/MobileUIScale.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"

namespace zanderly::ui {

void IngameHudComponent::init(script::IHUDDescriptor& descriptor) {
    _descriptor = descriptor;
}

void IngameHudComponent::giveWayToModifiers() {
    using HudLayoutEvent::BottomComponentUpdate;
    G::eventBus->addEventListener(BottomComponentUpdate::TYPE, this, [this](const BottomComponentUpdate& event) {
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
    _dropDestination[std::string(dropType)] = (point + position()) * G::uiScale->scale() + stageCenter;
}

} // namespace zanderly::ui
