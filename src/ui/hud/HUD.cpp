#include "ui/hud/HUD.h"

#include "gui/MobileUIScale.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "ui/books/HudBooks.h"
#include "ui/hud/HudCollections.h"
#include "ui/hud/HudFriendAvatar.h"
#include "ui/hud/HudResources.h"
#include "ui/hud/HudWarehouseCapacity.h"
#include "ui/hud/SmallElements.h"
#include "ui/hud/shop/HudShop.h"
#include "ui/quests/HUDQuests.h"
#include "views/Layers.h"

#include <stdexcept>

namespace zanderly::ui {
namespace {

// Anchors, as shares of the stage.
constexpr Point kCenter{0.5, 0.5};
constexpr Point kTopLeft{0, 0};
constexpr Point kTopCenter{0.5, 0};
constexpr Point kTopRight{1, 0};
constexpr Point kUpperRightEdge{1, 0.33};
constexpr Point kLeftEdge{0, 0.5};
constexpr Point kBottomCenter{0.5, 1};
constexpr Point kBottomRight{1, 1};

} // namespace

void HUD::constructed() {
    GUIContainer::constructed();
    G::villageInited.addOnce(this, &HUD::initialize);
    G::c2s->gameWillReload.add(this, &HUD::cleanBeforeReload);
    G::dispatcher->gameReinitialized.add(this, &HUD::reinitAfterReload);
    shell::StageUtil::screenResized().add(this, &HUD::updateElementsPositions);
    G::layers->guiLayer->addChild(node());

    addElement(make<HudBlend>(), HUD_BLEND, kCenter);
    addElement(make<HudResources>(), HUD_RESOURCES, kTopRight);
    addElement(make<HudGift>(), HUD_GIFT, kTopRight);
    addElement(make<HudActions>(), HUD_ACTIONS, kUpperRightEdge);
    addElement(make<HudFriendAvatar>(), HUD_FRIEND_AVATAR, kTopRight);
    addElement(make<HudGoHome>(), HUD_GO_HOME, kBottomCenter);
    addElement(make<HUDQuests>(), HUD_QUESTS, kTopLeft);
    addElement(make<HudShop>(), HUD_SHOP, kLeftEdge);
    addElement(make<HudWarehouseCapacity>(), HUD_WAREHOUSE_PROGRESS, kTopCenter);
    addElement(make<HudSettings>(), HUD_SETTINGS, kBottomRight);
    addElement(make<HudCollections>(), HUD_COLLECTIONS, kCenter);
    addElement(make<HudBooks>(), HUD_BOOKS, kBottomCenter);

    G::villageInited.add(this, &HUD::updateElementsVisibility);
}

void HUD::addElement(const Ref<HudElement>& element, std::string_view type, Point anchor) {
    element->type = type;
    element->xPositioning = anchor.x;
    element->yPositioning = anchor.y;
    _elements.push_back(add(element));
}

HudElement& HUD::element(std::string_view type) const {
    for (const Ref<HudElement>& candidate : _elements) {
        if (candidate->type == type)
            return *candidate;
    }
    throw std::invalid_argument(text::format("The HUD has no element \"{}\"", type));
}

void HUD::initialize() {
    followGameMode();
    updateElementsPositions();
    for (const Ref<HudElement>& each : _elements)
        each->initialize();
}

void HUD::cleanBeforeReload() {
    for (const Ref<HudElement>& each : _elements)
        each->cleanBeforeReload();
}

void HUD::reinitAfterReload() {
    followGameMode();
    for (const Ref<HudElement>& each : _elements)
        each->reinitAfterReload();
}

void HUD::followGameMode() {
    G::eventBus->addEventListener(shell::GameStateChanged::TYPE, this, &HUD::updateElementsVisibility);
}

void HUD::updateElementsVisibility() {
    for (const Ref<HudElement>& each : _elements) {
        // An element without a row has no modes, and so stays hidden.
        const Value row = G::cnt->getData(T::HUD_ELEMENTS, each->type);
        const bool unlocked = G::unlockMgr->isUnlocked(row["lock"]);
        if (!unlocked)
            G::unlockMgr->callWhenLockChange(row["lock"], this, &HUD::updateElementsVisibility);
        each->setUnlock(unlocked);
        each->setActive(row["states"].contains(G::stateMgr->getCurrentState()));
    }
}

void HUD::updateElementsPositions() {
    for (const Ref<HudElement>& each : _elements) {
        each->setPosition({each->xPositioning * shell::StageUtil::stageWidth(),
                           each->yPositioning * shell::StageUtil::stageHeight()});
        each->setScale(G::uiScale->scale());
    }
}

void HUD::moveToTop(std::string_view type) const {
    element(type).moveToTop();
}

void HUD::moveToDefault(std::string_view type) const {
    element(type).moveToDefault();
}

void HUD::addDropDestination(std::string_view dropType, DropDestination destination) {
    _dropDestinations.insert_or_assign(std::string(dropType), std::move(destination));
}

std::optional<Point> HUD::getDropDestination(std::string_view dropType) const {
    auto found = _dropDestinations.find(dropType);
    if (found == _dropDestinations.end())
        found = _dropDestinations.find(DEFAULT_DROP_DESTINATION);
    if (found == _dropDestinations.end())
        return std::nullopt;
    return found->second.element->toStage(found->second.at);
}

} // namespace zanderly::ui
