/*
 * Runs the shop: it fills the panel's list with slots for the current tab, has the panel slide in
 * and out, and answers touches, popups, hints and changes of the game mode. `open` builds the
 * content before the slide starts, while `close` leaves the slots alone until the panel reports
 * that it is in. The list takes swipes from the end of the slide out to the start of the slide in.
 * The tab and the slot index outlive a close, which is how the shop returns to its old place after
 * a placement.
 */
#include "ui/hud/shop/HudShop.h"

#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "quests/showme/Arrow.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/ShowMeEvent.h"
#include "shell/input/UserInputManager.h"
#include "ui/hud/shop/ItemSlot.h"
#include "ui/hud/shop/ShopPanel.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/controls/RadioButtonGroup.h"
#include "ui/widgets/hints/PointerPlace.h"
#include "world/village/EditorManager.h"

#include <algorithm>

namespace zanderly::ui {

using namespace shell;

namespace {

// The column in which touches belong to the list.
constexpr double kListLeft = 30;
constexpr double kListRight = 330;

constexpr PointerPlace kArrowPlace{.at = {130, 0}, .scaleY = -1, .transposition = true};

/// The rows run from the lowest tab to the top one.
Value tabRows() {
    return G::cnt->getTable(T::SHOP_TABS);
}

// The search doesn't stop at the first match, since the last one is the highest tab: with alerts
// on rows 0 and 2 of four, row 2 wins. Without an alert the result is empty.
std::string topTabWithAlert() {
    std::string found;
    for (const Value tab : tabRows().items()) {
        if (const std::string id = tab["id"].toText(); G::alertsMgr->isValid({AlertEnum::CONSTRUCTIONS, id}))
            found = id;
    }
    return found;
}

std::vector<Value> itemsOf(const Value& tab) {
    std::function<bool(const Value&)> isListed = [&](const Value& row) { return row["tab"] == tab["id"]; };
    // In the editor a template tab is filled by the editor's own filter, and the `tab` column is
    // not compared.
    if (tab["type"] == T::TEMPLATE && G::editorMgr->isEditor())
        isListed = world::EditorManager::getShopFilterMethod(tab["id"].toText());
    std::vector<Value> items = G::cnt->getTable(tab["type"].toText()).items().toVector();
    std::erase_if(items, std::not_fn(isListed));
    return items;
}

/// One for each slot, in the order of their first rows.
Value categoriesOf(const Value& tab) {
    // `onShowMe` uses an index in this list as a slot index, so the order must stay the same as in
    // `setupSlots`. Rows of the categories A, B, A give A, B.
    Value categories = Value::list();
    for (const Value& item : itemsOf(tab)) {
        if (!categories.contains(item["category"]))
            categories.push(item["category"]);
    }
    return categories;
}

} // namespace

void HudShop::initialize() {
    setupGraphics();
    listenToGame();
}

void HudShop::setupGraphics() {
    _panel = add(make<ShopPanel>(), {ShopPanel::LEFT_MOST_POSITION, 0});
    _panel->toggled.add(this, &HudShop::toggle);
    _panel->slidOut.add(this, &HudShop::onOpened);
    _panel->slidIn.add(this, &HudShop::onClosed);
}

void HudShop::reinitAfterReload() {
    close();
    _currentTab.clear();
    // A plain `close` keeps a reopening that is still pending, so it is dropped here.
    _showAtStateChange = false;
    listenToGame();
}

void HudShop::listenToGame() {
    G::eventBus->addEventListener(GameStateChanged::TYPE, this, &HudShop::onGameModeChanged);
    G::eventBus->addEventListener(ShowMeEvent::TYPE, this, &HudShop::onShowMe);
}

void HudShop::toggle() {
    if (_panel->isMostlyOut())
        close();
    else
        open();
}

void HudShop::open(const std::string& tabId, bool ignoreAlerts) {
    if (const std::string wanted = tabId.empty() ? topTabWithAlert() : tabId; !wanted.empty())
        _currentTab = wanted;
    G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_HUD, TargetEnum::SHOP));
    G::inputMgr->addEventListener(platform::TouchEvent::kBegin, this, &HudShop::onTouchAnywhere);
    // A popup is somewhere else, as a touch outside the panel is; and a lesson that holds every touch but its own
    // would otherwise leave the shop open behind it.
    G::eventBus->addEventListener(OpenedEvent::TYPE_POPUP, this, &HudShop::onPopupShown);
    showContent(ignoreAlerts);
    _panel->slideOut();
    // Attached after `showContent`, so that a signal raised by its `select` call finds no listener
    // when the shop was closed.
    _panel->tabs().selected.add(this, &HudShop::onTabSelected);
}

void HudShop::onOpened() {
    // A hint may open the shop while it is open.
    G::swipeUtil->unregisterFromSwiping(this, SHOP_CONTENT_SWIPE);
    G::swipeUtil->registerScrollView(this, SHOP_CONTENT_SWIPE, gui::SwipeAxis::Y, _panel->list(),
                                     [this](Point finger) { return isInListColumn(finger); });
    G::eventBus->dispatchEvent(OpenedEvent(OpenedEvent::TYPE_HUD, TargetEnum::SHOP));
}

void HudShop::close(bool reopen) {
    // The old value is kept, so a plain `close` after the start of a placement doesn't cancel the
    // reopening.
    _showAtStateChange = _showAtStateChange || reopen;
    G::swipeUtil->breakSwipe(SHOP_CONTENT_SWIPE);
    // In the editor the panel stays out during a placement: the swipe is broken off and the flag
    // is set, but the listeners remain.
    if (reopen && G::editorMgr->isEditor())
        return;

    G::eventBus->dispatchEvent(ClosingEvent(ClosingEvent::TYPE_HUD, TargetEnum::SHOP));
    G::inputMgr->removeEventListeners(this);
    G::eventBus->removeEventListener(OpenedEvent::TYPE_POPUP, this, &HudShop::onPopupShown);
    _panel->tabs().selected.removeOwner(this);
    // Must be read before `onClosed` empties the list. The next `showContent` starts from this
    // slot.
    _slotIndex = _panel->list().getSelectedChildIndex();
    G::swipeUtil->unregisterFromSwiping(this, SHOP_CONTENT_SWIPE);
    _panel->slideIn();
}

void HudShop::onClosed() {
    // The slots stay until the panel is in, or the list would go blank while it is still sliding.
    clearSlots();
    G::eventBus->dispatchEvent(ClosedEvent(ClosedEvent::TYPE_HUD, TargetEnum::SHOP));
}

void HudShop::onTabSelected(const Value& tabId) {
    // `showContent` sets `_currentTab` before it selects the button, so a signal from that call
    // ends here instead of building the list again.
    if (tabId == _currentTab)
        return;
    _currentTab = tabId.toText();
    _slotIndex = 0;
    showContent(false);
}

void HudShop::showContent(bool ignoreAlerts) {
    const Value tabs = tabRows();
    const Value tab = _currentTab.empty() ? tabs[tabs.size() - 1] : G::cnt->getData(T::SHOP_TABS, _currentTab);
    if (tab.isNullish())
        return;
    _currentTab = tab["id"].toText();
    setupSlots(tab);

    // Searched before the slots enter the list, where a slot that comes into view may use up its
    // alert.
    const auto alerted = std::ranges::find_if(
        _slots, [](const Ref<ItemSlot>& slot) { return G::alertsMgr->isValid(slot->getUri().getGlobal()); });
    const int first = ignoreAlerts || alerted == _slots.end() ? _slotIndex : (*alerted)->slotIndex;
    for (const Ref<ItemSlot>& slot : _slots)
        _panel->list().addScrollableItem(*slot);
    _panel->list().goToChildWithIndex(first);
    // Buttons are numbered like the rows, from the lowest tab, and `position` counts the other
    // way: with 4 tabs, position 1 selects button 3 and position 4 button 0.
    _panel->tabs().select(static_cast<int>(tabs.size()) - tab["position"].toInt32());
}

void HudShop::setupSlots(const Value& tab) {
    clearSlots();
    const bool sellsShopObjects = tab["type"] == T::SHOP_OBJECTS;
    text::Map<Ref<ItemSlot>> byCategory;
    for (const Value& item : itemsOf(tab)) {
        if (!sellsShopObjects) {
            addSlot().setTemplateData(item);
            continue;
        }
        // The entry is empty at the first row of a category. Filling it through the reference lets
        // later rows find the same slot, which needs them all to choose the row it sells.
        Ref<ItemSlot>& slot = byCategory[item["category"].toText()];
        if (!slot)
            slot = addSlot();
        slot->addShopData(item, G::cnt->getData(T::TEMPLATE, item["target"]));
    }
}

ItemSlot& HudShop::addSlot() {
    const auto slot = make<ItemSlot>(static_cast<int>(_slots.size()));
    slot->placementStarted.add(this, [this] { close(true); });
    // Relies on `showContent` having set `_currentTab` to the tab being built, so that the slot's
    // alerts count towards that tab.
    slot->getUri().setParent(_panel->alertsOf(_currentTab));
    return *_slots.emplace_back(slot);
}

void HudShop::clearSlots() {
    _panel->list().removeAllChildren(true);
    _slots.clear();
}

bool HudShop::isInListColumn(Point stagePoint) const {
    // Between two placements in a row the shop opens, and the next one only hides it.
    return visible() && _panel->isFullyOut() && stagePoint.x > toStage({kListLeft, 0}).x &&
           stagePoint.x < toStage({kListRight, 0}).x;
}

void HudShop::onTouchAnywhere(const platform::TouchEvent& touch) {
    // A touch on the list only halts it, and the swipe takes over from there. While the panel is
    // still sliding, `isInListColumn` is false and a touch on the list goes the other way.
    if (isInListColumn(touch.position)) {
        _panel->list().stop();
        return;
    }
    _panel->list().alignToNearestPosition();
    // A touch that hits a node of the shop itself, such as a tab, leaves it open.
    if (!node().getHitNode(touch.position.x, touch.position.y))
        close();
}

void HudShop::onPopupShown(const OpenedEvent&) {
    close();
}

void HudShop::onGameModeChanged(const GameStateChanged& event) {
    // The next change uses the flag up, whatever its mode, so a change to another mode cancels the
    // reopening.
    if (std::exchange(_showAtStateChange, false) && event.getState() == GameState::NORMAL_MODE)
        open(_currentTab, true);
}

void HudShop::onShowMe(const ShowMeEvent& hint) {
    if (hint.getType() != ShowMeKind::SHOP)
        return;
    const Value row = G::cnt->getData(T::SHOP_OBJECTS, hint.getId());
    // A missing row is passed on as the tab, so that one check covers both.
    const Value tab = row.isNullish() ? row : G::cnt->getData(T::SHOP_TABS, row["tab"]);
    if (tab.isNullish())
        return;
    G::popwMgr->removeAllVisiblePopups();
    const int index = categoriesOf(tab).indexOf(row["category"]);
    if (index < 0)
        return;

    // `open` ignores the alerts here, so the list starts at this index. It has also built the
    // slots by the time the arrow is attached to one.
    _slotIndex = index;
    open(tab["id"].toText(), true);
    const auto arrow = make<quests::Arrow>();
    kArrowPlace.applyTo(*arrow);
    _slots.at(index)->node().addChild(*arrow);
    hint.stopImmediatePropagation();
}

} // namespace zanderly::ui
