/*
 * Creates the elements of the heads-up display and keeps their order, places and visibility up to
 * date. constructed() adds the fixed elements and then the popups' buttons, all through
 * addElement(), which keeps _elements and the drawn children in the order of kStacking. The first
 * villageInited signal runs initialize(); later changes of stage size, game state or locks lead to
 * updateElementsPositions() or updateElementsVisibility(). Other code reaches single elements by
 * id, and finds through the drop destinations where on the stage a drop should go.
 */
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
#include "ui/hud/HudElementIds.h"
#include "ui/hud/HudFriendAvatar.h"
#include "ui/hud/HudResources.h"
#include "ui/hud/HudWarehouseCapacity.h"
#include "ui/hud/SmallElements.h"
#include "ui/hud/shop/HudShop.h"
#include "ui/popups/PopupEntry.h"
#include "ui/quests/HUDQuests.h"
#include "views/Layers.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::ui {
namespace {

using namespace HudElementIds;

/// The elements from the lowest drawn to the highest, whoever puts them on.
constexpr std::string_view kStacking[] = {
    HUD_BLEND, HUD_RESOURCES,          HUD_GIFT,     HUD_ACTIONS,     HUD_FRIEND_AVATAR, HUD_GO_HOME, HUD_QUESTS,
    HUD_SHOP,  HUD_WAREHOUSE_PROGRESS, HUD_SETTINGS, HUD_COLLECTIONS, HUD_BOOKS};

// A type missing from the table gets the table's length, 12, and so ranks above every listed one.
std::ptrdiff_t stackingOf(std::string_view type) {
    return std::ranges::find(kStacking, type) - std::ranges::begin(kStacking);
}

} // namespace

void HUD::constructed() {
    GUIContainer::constructed();
    G::villageInited.addOnce(this, &HUD::initialize);
    G::c2s->gameWillReload.add(this, &HUD::cleanBeforeReload);
    G::dispatcher->gameReinitialized.add(this, &HUD::reinitAfterReload);
    shell::StageUtil::screenResized().add(this, &HUD::updateElementsPositions);
    G::layers->guiLayer->addChild(node());

    addElement(make<HudBlend>(), HudElementIds::HUD_BLEND, HudElement::CENTER);
    addElement(make<HudResources>(), HudElementIds::HUD_RESOURCES, HudElement::TOP_RIGHT);
    addElement(make<HudActions>(), HudElementIds::HUD_ACTIONS, HudElement::UPPER_RIGHT_EDGE);
    addElement(make<HudFriendAvatar>(), HudElementIds::HUD_FRIEND_AVATAR, HudElement::TOP_RIGHT);
    addElement(make<HudGoHome>(), HudElementIds::HUD_GO_HOME, HudElement::BOTTOM_CENTER);
    addElement(make<HUDQuests>(), HudElementIds::HUD_QUESTS, HudElement::TOP_LEFT);
    addElement(make<HudShop>(), HudElementIds::HUD_SHOP, HudElement::LEFT_EDGE);
    addElement(make<HudWarehouseCapacity>(), HudElementIds::HUD_WAREHOUSE_PROGRESS, HudElement::TOP_CENTER);
    addElement(make<HudCollections>(), HudElementIds::HUD_COLLECTIONS, HudElement::CENTER);
    addElement(make<HudBooks>(), HudElementIds::HUD_BOOKS, HudElement::BOTTOM_CENTER);
    // Then the buttons that popups' entries put on it.
    for (const std::string& popup : PopupClass::names()) {
        // Popups without a button are passed over.
        if (const std::optional<HudButton> button = HudButton::of(popup)) {
            const Ref<HudElement> element = button->create();
            element->popup = popup;
            addElement(element, button->element, button->anchor);
        }
    }

    G::villageInited.add(this, &HUD::updateElementsVisibility);
}

// Ids must be listed and unique; a breach throws before anything is changed.
void HUD::addElement(const Ref<HudElement>& element, std::string_view type, Point anchor) {
    // The packer checks that the content has a row for each listed id.
    if (std::ranges::count(HudElementIds::ALL, type) == 0)
        throw std::logic_error(text::format("\"{}\" is not in HudElementIds::ALL", type));
    if (std::ranges::any_of(_elements, [&](const Ref<HudElement>& each) { return each->type == type; }))
        throw std::logic_error(text::format("The HUD has two elements \"{}\"", type));
    element->type = type;
    element->xPositioning = anchor.x;
    element->yPositioning = anchor.y;
    // This finds the first element that ranks higher. With HUD_RESOURCES (1) and HUD_ACTIONS (3)
    // in place, HUD_GIFT (2) goes in before HUD_ACTIONS. Equal ranks keep the order in which they
    // were added.
    const auto above = std::ranges::find_if(
        _elements, [&](const Ref<HudElement>& each) { return stackingOf(each->type) > stackingOf(type); });
    if (above == _elements.end()) {
        add(element);
    } else {
        // The index is looked up among the children themselves, as a place in _elements need not
        // be the same number there.
        const auto at = std::ranges::find_if(
            children(), [&](const Ref<gui::GUIContainer>& child) { return child.get() == above->get(); });
        addChildAt(*element, static_cast<int>(at - children().begin()));
    }
    // The iterator still holds, as nothing has altered _elements since the search. Inserting here
    // keeps the list sorted, which the next search relies on.
    _elements.insert(above, element);
}

// An unknown id throws instead of giving null, and so do moveToTop() and moveToDefault(), which
// come through here.
HudElement& HUD::element(std::string_view type) const {
    for (const Ref<HudElement>& candidate : _elements) {
        if (candidate->type == type)
            return *candidate;
    }
    throw std::invalid_argument(text::format("The HUD has no element \"{}\"", type));
}

// The elements have their position and scale before their own initialize() runs.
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

// The first start and each reload both come through here, so that a change of game state leads to
// updateElementsVisibility().
void HUD::followGameMode() {
    G::eventBus->addEventListener(shell::GameStateChanged::TYPE, this, &HUD::updateElementsVisibility);
}

void HUD::updateElementsVisibility() {
    for (const Ref<HudElement>& each : _elements) {
        // An element without a row has no modes, and so stays hidden; the packer refuses sample content that lacks one.
        const Value row = G::cnt->getData(T::HUD_ELEMENTS, each->type);
        const bool unlocked = G::unlockMgr->isUnlocked(row["lock"]);
        // While an element is locked, a change of its lock brings the whole update round again.
        if (!unlocked)
            G::unlockMgr->callWhenLockChange(row["lock"], this, &HUD::updateElementsVisibility);
        each->setUnlock(unlocked);
        // Lock and game state are passed on separately: an unlocked element is still inactive in a
        // state that its row does not list.
        each->setActive(row["states"].contains(G::stateMgr->getCurrentState()));
    }
}

void HUD::updateElementsPositions() {
    for (const Ref<HudElement>& each : _elements) {
        // The anchor is a share of the stage: an xPositioning of 0.5 on a stage 1000 wide gives
        // 500.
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
    // A second destination for the same type replaces the first.
    _dropDestinations.insert_or_assign(std::string(dropType), std::move(destination));
}

// A type without its own destination falls back on the default one; with neither, the result is
// empty and the caller has to cope.
std::optional<Point> HUD::getDropDestination(std::string_view dropType) const {
    auto found = _dropDestinations.find(dropType);
    if (found == _dropDestinations.end())
        found = _dropDestinations.find(DEFAULT_DROP_DESTINATION);
    if (found == _dropDestinations.end())
        return std::nullopt;
    // The point is worked out at each call, so it follows the element when a resize has moved it.
    return found->second.element->toStage(found->second.at);
}

} // namespace zanderly::ui
