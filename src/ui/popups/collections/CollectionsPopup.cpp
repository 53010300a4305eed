/*
 * Shows a trader's collections by tab and lets the player exchange one or pay to shorten a running
 * exchange. The popup first looks up the trader's schedule, then builds the list and the tabs.
 * Selecting a tab empties the list and fills it with one slot for each initializer of that tab.
 * The slots share the popup's schedule, which decides whether a slot offers the trade, a blocked
 * trade or the paid skip. The popup and the slot with the running exchange both follow the game's
 * timer, and both leave it when they are disposed.
 */
#include "behaviours/economy/ControllerCollection.h"
#include "economy/Statistics.h"
#include "economy/costs/CostUtil.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/collections/CollectionLook.h"
#include "ui/popups/collections/CollectionShip.h"
#include "ui/widgets/controls/RadioButtonGroup.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipCollectionRewardsContent.h"
#include "vexlin/materials/Materials.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using gui::GUIContainer;
using gui::GUIUtil::addLabel;

constexpr std::string_view COLLECTION_SWIPE_ID = "collection_swipe_id";
// A smaller y is higher up, so the selected tab stands 42 units above the others.
constexpr double TAB_ON_Y = 672;
constexpr double TAB_OFF_Y = 714;
constexpr double kTabSpacing = 212;
constexpr double kTabIconAbove = 23;
constexpr double kTabSeconds = 0.25;

constexpr double kBackdropScale = 67;
// The list: two slots, the first of them centred this far above the popup's middle.
constexpr double kSlotPitch = 572;
constexpr int kVisibleSlots = 2;
// The first slot's middle is at -572 / 2 - 20 = -306, and the second's one pitch lower, at 266.
constexpr Point kListAt{0, -kSlotPitch / 2 - 20};
// The y of -592 is the upper edge of the first slot's place: -306 less half a pitch of 286.
constexpr Point kScrollBarAt{880, -kSlotPitch - 20};
constexpr double kScrollBarLength = 1084;
// Where a swipe may start, around the middle.
constexpr Rect kSwipeBox{-800, -700, 1600, 1220};

// A slot, around its middle: the collection's box on the left, the rewards on the right.
constexpr Rect kCollectionBox{-820, -230, 1100, 460};
constexpr Rect kRewardsBox{300, -230, 520, 460};
constexpr Rect kNameBox{-800, -215, 1060, 70};
constexpr double kItemsY = -20;
constexpr double kItemSpacing = 200;
constexpr Size kItemCountBox{200, 50};
constexpr double kItemCountBelow = 100;
constexpr Point kCollectionHelpAt{200, 190};
constexpr Rect kRewardsHeadingBox{320, -235, 480, 50};
constexpr double kTiersY = -140;
constexpr double kTierSpacing = 64;
constexpr double kTierScale = 0.518;
constexpr std::uint32_t kTierTint = 0x997700;
constexpr Point kRewardImageAt{560, -20};
constexpr Point kRewardsHelpAt{760, -140};
constexpr Rect kTimeBox{320, 70, 480, 50};
constexpr Point kTradeAt{560, 175};
constexpr int kTradeWidth = 308;

// Seconds until the schedule's timeout, negative once it has passed: a stop at 100 seen at 130
// gives -30. A schedule without a timeout gives 0, which the callers treat as over.
std::int32_t remainingOf(const script::Schedule& schedule) {
    const Ref<script::ScheduledTimeout>& timeout = schedule.getTimeout();
    if (!timeout)
        return 0;
    // Both are unsigned: the difference turns negative once the time is over.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(timeout->getStopUnixTime()) -
                                     static_cast<std::int64_t>(G::timeMgr->getCurrentTime()));
}

Ref<vexlin::MaterialColor> tintMaterial() {
    auto material = make<vexlin::MaterialColor>();
    material->setColorFromRGB(kTierTint);
    return material;
}

/// One element of a collection, with how many of it the player holds.
class CollectionItemSlot final : public GUIContainer {
public:
    explicit CollectionItemSlot(std::string id) : _id(std::move(id)) {}

private:
    void constructed() override {
        GUIContainer::constructed();
        // A fraction does not count as an element: 0.7 becomes 0, which greys the picture and
        // makes the label red.
        const double count = std::trunc(G::property->getValue(_id).toNumber());
        _img = add(gui::icon(collections::elementImage(_id)));
        if (count <= 0)
            _img->grayOut();
        _img->onTap(this,
                    [this] { G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::REWARD, Value(_id))); });
        add(collections::countLabel(count, kItemCountBox), {-kItemCountBox.width / 2, kItemCountBelow});
    }

    std::string _id;
    Ref<gui::GUIImage> _img;
};

/// One collection in the list: its elements, the tier that the next exchange pays and the button that trades.
class CollectionSlot final : public GUIContainer, public gui::IScrollableItem {
public:
    CollectionSlot(world::WorldObject& trader, script::Initializer& initializer, Ref<script::Schedule> schedule)
        : _trader(trader), _initializer(initializer), _schedule(std::move(schedule)) {}

    // The collection's content row comes with the initializer, so the slot keeps no copy of its
    // own.
    const Value& data() const { return _initializer->getDescriptor().getData(); }

    // `show` builds the slot's content and `hide` takes it down again, so the members below that
    // point to parts of it are valid between the two.
    void show() override;
    void hide() override;
    void dispose() override {
        hide();
        GUIContainer::dispose();
    }

private:
    void addTiers();
    void addItems();
    void addButtons();
    void startTimer();
    void update();
    void disableTradeTrigger();
    void onTradeTap();
    void onSkipTap();
    void onRewardsHelpTap();

    Ref<world::WorldObject> _trader;
    Ref<script::Initializer> _initializer;
    Ref<script::Schedule> _schedule;
    // Set by `addTiers` and read when the help on the rewards is opened. It stays 0 if the content
    // has no tiers.
    int _currentTier = 0;
    Value _tierImage;
    Ref<GUIContainer> _collectionContainer;
    Ref<GUIContainer> _rewardsContainer;
    Ref<gui::GUITextField> _timeTxt;
    Ref<gui::GUITrigger> _tradeTrigger;
    Ref<gui::GUITrigger> _skipTrigger;
    /// Tints the tiers not yet reached.
    const Ref<vexlin::MaterialColor> _tint = tintMaterial();
};

// Clearing first means that a repeated call does not build the content twice. `startTimer` comes
// last, because it uses the buttons and may lead to `update`, which writes to the time text.
void CollectionSlot::show() {
    hide();
    _collectionContainer = add(make<GUIContainer>());
    _rewardsContainer = add(make<GUIContainer>());
    gui::GUIUtil::addCard(*_collectionContainer, "container_brown_vert", kCollectionBox);
    gui::GUIUtil::addCard(*_rewardsContainer, "container_brown_vert", kRewardsBox);
    addTiers();
    addLabel(*_collectionContainer, G::cnt->getLockit(data()["name_text_id"]), "numbers_50", kNameBox);
    addLabel(*_rewardsContainer, G::cnt->getLockit(TextIds::YOUR_REWARDS), "describe_36", kRewardsHeadingBox);
    // This shows the full length of an exchange. While one is running here, `update` replaces it
    // with the time left.
    _timeTxt = addLabel(*_rewardsContainer, link::LockitUtil::getFormattedTimeText(data()["exchange_time"].toInt32()),
                        "describe_36", kTimeBox);
    addItems();
    addButtons();
    startTimer();
}

// The timer goes first, since `update` writes to the text and the buttons that are removed next.
void CollectionSlot::hide() {
    G::timeMgr->timer.remove(this, &CollectionSlot::update);
    removeAllChildren(true);
    _collectionContainer = nullptr;
    _rewardsContainer = nullptr;
}

// Places one icon per tier and picks the tier for the number of exchanges made so far. A tier runs
// from one above the previous tier's value up to its own value. With values of 5 and 10, a count
// of 5 is still in the first tier and leaves the second icon tinted, while a count of 6 is in the
// second.
void CollectionSlot::addTiers() {
    const double count = G::statistics->getValue("collections_exchanged", data()["id"].toText());
    const Value tiers = G::cnt->getParameter("collections_tiers");
    const auto tierCount = static_cast<double>(tiers.size());
    double lowerBound = 0;
    std::optional<int> matched;
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        const Value tier = tiers[index];
        // Centres the icons above the reward: three tiers stand at 496, 560 and 624.
        const Point at{kRewardImageAt.x + (static_cast<double>(index) - (tierCount - 1) / 2) * kTierSpacing, kTiersY};
        const Ref<gui::GUIImage> icon =
            _rewardsContainer->add(gui::asset("gui_icon_level", gui::kCentered), at, kTierScale);
        if (count < lowerBound)
            icon->useMaterial(*_tint);
        if (!matched && count >= lowerBound && count <= tier["value"].toNumber())
            matched = static_cast<int>(index);
        lowerBound = tier["value"].toNumber() + 1;
    }
    if (tiers.empty())
        return;
    // A count beyond the last value matches no tier and stays in the last one: with values of 5
    // and 10, a count of 12 uses the second.
    _currentTier = matched.value_or(static_cast<int>(tiers.size()) - 1);
    _rewardsContainer->add(gui::icon(tiers[_currentTier]["img"].textOr()), kRewardImageAt);
}

void CollectionSlot::addItems() {
    const Value elements = data()["elements"];
    const auto count = static_cast<double>(elements.size());
    // The elements are centred on the collection's box, not on the slot: the middle is -820 + 1100
    // / 2 = -270, so five elements reach from -670 to 130.
    const double middle = kCollectionBox.x + kCollectionBox.width / 2;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        _collectionContainer->add(make<CollectionItemSlot>(elements[index].toText()),
                                  {middle + (static_cast<double>(index) - (count - 1) / 2) * kItemSpacing, kItemsY});
    }
}

void CollectionSlot::addButtons() {
    const auto help = [](GUIContainer& parent, Point at) {
        return parent.add(make<gui::GUITrigger>()->setStyle("button_sqr_wiki").create(), at);
    };
    help(*_collectionContainer, kCollectionHelpAt)->tapped.add(this, [this] {
        G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::REWARD, data()["id"]));
    });
    help(*_rewardsContainer, kRewardsHelpAt)->tapped.add(this, &CollectionSlot::onRewardsHelpTap);

    _tradeTrigger =
        _rewardsContainer->add(gui::button("button_green", kTradeWidth, TextIds::TRADE, "buttons_30"), kTradeAt);
    _tradeTrigger->containerId = ControlIds::TRADE;
    _tradeTrigger->tapped.add(this, &CollectionSlot::onTradeTap);
    // The skip button lies in the same place as the trade button and starts hidden. `startTimer`
    // and `update` switch between the two, so that one of them is visible at a time.
    _skipTrigger =
        _rewardsContainer->add(gui::button("button_orange", kTradeWidth, TextIds::USE, "buttons_30"), kTradeAt);
    _skipTrigger->containerId = ControlIds::SKIP;
    _skipTrigger->setVisible(false);
    _skipTrigger->tapped.add(this, &CollectionSlot::onSkipTap);
}

// Without a schedule the trade stays open. A schedule for another collection blocks it here, as
// the trader is busy with that one. If the exchange is this slot's own, the skip button takes the
// trade button's place while time is left, and with no time left the popup is closed.
void CollectionSlot::startTimer() {
    if (!_schedule)
        return;
    if (_schedule->getId().toText() != _initializer->getId().toText()) {
        _tradeTrigger->disable();
        return;
    }
    if (remainingOf(*_schedule) > 0) {
        _tradeTrigger->setVisible(false);
        _skipTrigger->setVisible(true);
        G::timeMgr->callAndAddToTimer(this, &CollectionSlot::update);
    } else {
        G::popwMgr->removeCurrentPopup();
    }
}

void CollectionSlot::update() {
    // The time left may be negative on the last call. The text is limited to 0, while the cost is
    // worked out from the value as it is.
    const std::int32_t remaining = remainingOf(*_schedule);
    _timeTxt->setText(link::LockitUtil::getFormattedTimeText(std::max(remaining, 0)));
    const std::string cost = link::LockitUtil::getCostText(script::ScheduledTimeout::calculateHastenCost(remaining));
    // The button carries the price after its caption. If the cost has no text, the caption stands
    // alone.
    _skipTrigger->setText(cost.empty() ? G::cnt->getLockit(TextIds::USE)
                                       : G::cnt->getLockit(TextIds::USE) + " " + cost);
    // Once the time is over the slot leaves the timer and shows the trade button disabled. Closing
    // is left to the popup's own `update`, which watches the same schedule.
    if (remaining <= 0) {
        G::timeMgr->timer.remove(this, &CollectionSlot::update);
        _timeTxt->setVisible(false);
        _skipTrigger->setVisible(false);
        disableTradeTrigger();
    }
}

// Brings the trade button back in place of the skip button, but without letting it be tapped.
void CollectionSlot::disableTradeTrigger() {
    _tradeTrigger->setVisible(true);
    _tradeTrigger->disable();
}

void CollectionSlot::onTradeTap() {
    // Disabled before the initializer runs, so that a second tap cannot start the same trade
    // again. The popup closes if `perform` reports success.
    _tradeTrigger->disable();
    if (_initializer->perform(_trader))
        G::popwMgr->removeCurrentPopup();
}

void CollectionSlot::onSkipTap() {
    // The buttons change before the charge, so that a second tap cannot pay twice.
    _skipTrigger->setVisible(false);
    disableTradeTrigger();
    // The local reference keeps the schedule at hand for all the steps below, whatever happens to
    // the slot in between.
    const Ref<script::Schedule> schedule = _schedule;
    // The price is worked out anew from the time left at the tap. If the charge fails, neither the
    // server nor the schedule is told to hasten.
    if (!economy::CostUtil::checkAndCharge(script::ScheduledTimeout::calculateHastenCost(remainingOf(*schedule)),
                                           link::PropertySourcesEnum::HASTEN))
        return;
    G::c2s->hasten(schedule->getUId().getRaw());
    schedule->hasten();
    G::popwMgr->removeCurrentPopup();
}

void CollectionSlot::onRewardsHelpTap() {
    make<HeroTip>("jeff")->setContent(*make<TipCollectionRewardsContent>(_currentTier, data()["id"].toText())).show();
}

/// A tab of the ship: a board with the tab's picture, raised while it is selected.
class CollectionTab final : public GUIContainer {
public:
    // The index is the tab's place in `_vecTabs`, and the text is its id in the table of tabs,
    // which the collections' rows refer to.
    CollectionTab(int index, std::string tab) : index(index), tab(std::move(tab)) {}

    const int index;
    const std::string tab;
    Ref<gui::GUIImage> tabOff;
    Ref<gui::GUIImage> tabOn;

private:
    void constructed() override {
        GUIContainer::constructed();
        // Both states use the same board, so a selected tab is told apart by its height, which
        // `changeCollection` sets.
        tabOff = add(gui::asset("board_collections", gui::kCentered));
        tabOn = add(gui::asset("board_collections", gui::kCentered));
        // A tab without a row keeps its board and has no picture. The picture takes no touches, so
        // that they reach the board beneath it.
        const Value row = G::cnt->getData(T::COLLECTIONS_TABS, tab);
        if (!row.isNullish())
            add(gui::icon(row["img"].textOr()), {0, -kTabIconAbove})->setMouseEnabled(false);
    }
};

/// The collector's ship: his collections by tab, what the player holds of each, and the trades. While an exchange
/// runs, it opens on that collection with its time, and closes when the time is over.
class CollectionsPopup final : public PopupWindow {
public:
    CollectionsPopup(world::WorldObject& trader, script::Initializers initializers)
        : _trader(trader), _initializers(std::move(initializers)) {}

    void dispose() override;

private:
    void constructed() override;
    void setupList();
    void setupTabs();
    void changeCollection(const Value& selected);
    void setupCollectionSlots(std::string_view tab);
    void update();

    Ref<world::WorldObject> _trader;
    script::Initializers _initializers;
    Ref<script::Schedule> _schedule;
    // The id of the collection that the trader's schedule belongs to, even while the exchange is
    // still running. It chooses the first tab and the first position in the list, and is then
    // cleared.
    std::optional<std::string> _completedCollection;
    std::vector<Ref<CollectionTab>> _vecTabs;
    Ref<RadioButtonGroup> _radioGrp;
    Ref<CollectionTab> _currentTab;
    Ref<gui::GUIScrollView> _scrollView;
};

// The schedule is looked up first, because the tabs and the slots depend on it. The list has to
// exist before `setupTabs`, which selects a tab and so fills the list. The order of the calls also
// puts the list between the ship's back and its front, with the tabs after both.
void CollectionsPopup::constructed() {
    PopupWindow::constructed();
    _schedule = G::macros->getScheduleForTarget(_trader->getUId());
    if (_schedule)
        _completedCollection = _schedule->getId().toText();

    add(gui::asset("popup_big_blende", gui::kCentered), {}, kBackdropScale);
    collections::addShip(*this);
    setupList();
    collections::addShipFront(*this);
    setupTabs();
    addCloseButton();
    if (_schedule)
        G::timeMgr->timer.add(this, &CollectionsPopup::update);

    G::swipeUtil->registerScrollView(
        this, COLLECTION_SWIPE_ID, gui::SwipeAxis::Y, *_scrollView, [this](Point stagePoint) {
            // Turns a point on the stage into the popup's own units. With the popup at (1000, 800)
            // and a scale of 0.5, a touch at (1200, 700) becomes (400, -200), which is inside the
            // box.
            const double scale = G::uiScale->scale();
            return kSwipeBox.contains(Point{(stagePoint.x - derivedX()) / scale, (stagePoint.y - derivedY()) / scale});
        });
}

void CollectionsPopup::setupList() {
    _scrollView = add(make<gui::GUIScrollView>(true), kListAt);
    _scrollView->initialize({0, kSlotPitch}, kVisibleSlots);
    // Positions -1 and 2 are the places just before and just after the two visible slots.
    for (const int justOutside : {-1, kVisibleSlots})
        _scrollView->setPositionParams(justOutside, {.scaleX = -1, .scaleY = -1, .alpha = -2});
    const auto bar = make<gui::GUIVerticalScrollBar>(kScrollBarLength);
    bar->setStyle("swipe_bar").setTarget(*_scrollView).create();
    add(bar, kScrollBarAt);
}

void CollectionsPopup::setupTabs() {
    const auto controller = _trader->controller<behaviours::ControllerCollection>();
    // A trader without this controller gets an empty list, and with it neither tabs nor slots.
    const Value categories = controller ? controller->getCategories() : Value::list();
    std::string startTab = categories[0].textOr();
    // With a schedule, the popup opens on the tab of that collection. If its row names no tab, the
    // first category is kept.
    if (_completedCollection)
        startTab = G::cnt->getData(T::COLLECTIONS, *_completedCollection)["tab"].textOr(startTab);

    _radioGrp = add(make<RadioButtonGroup>());
    // Centres the tabs: four of them start at -(4 - 1) * 212 / 2 = -318 and end at 318.
    const double first = -(static_cast<double>(categories.size()) - 1) * kTabSpacing / 2;
    int startIndex = 0;
    for (std::size_t index = 0; index < categories.size(); ++index) {
        const auto tab = make<CollectionTab>(static_cast<int>(index), categories[index].toText());
        tab->containerId = ControlIds::named(ControlIds::TAB_PREFIX, tab->tab);
        add(tab, {first + static_cast<double>(index) * kTabSpacing, TAB_OFF_Y});
        // The button's name is the tab's index as text. `changeCollection` reads the selected
        // value back as a number to find the tab.
        _radioGrp->addButtonToGroup(toText(index), *tab->tabOn, *tab->tabOff);
        if (tab->tab == startTab)
            startIndex = static_cast<int>(index);
        _vecTabs.push_back(tab);
    }
    // Connected before the first selection, so that this selection too raises its tab and fills
    // the list.
    _radioGrp->selected.add(this, &CollectionsPopup::changeCollection);
    if (!_vecTabs.empty())
        _radioGrp->select(startIndex);
}

void CollectionsPopup::changeCollection(const Value& selected) {
    const auto index = static_cast<std::size_t>(selected.toNumber());
    if (index >= _vecTabs.size())
        return;
    if (_currentTab) {
        // A tab that is left while still rising would otherwise be pulled up and down by two
        // tweens at once.
        platform::tweens().killTweensOf(*_currentTab);
        platform::tween(*_currentTab, kTabSeconds).y(TAB_OFF_Y).ease(platform::Ease::linear());
    }
    _currentTab = _vecTabs[index];
    platform::tween(*_currentTab, kTabSeconds).y(TAB_ON_Y).ease(platform::Ease::linear());
    setupCollectionSlots(_currentTab->tab);
}

// Replaces the list's slots with those of one tab. `index` counts the slots added and not the
// initializers, so `noted` is a place in the list: if the noted collection is the tab's third, it
// becomes 2. Without a noted collection the list starts at 0.
void CollectionsPopup::setupCollectionSlots(std::string_view tab) {
    _scrollView->removeAllChildren(true);
    int noted = 0;
    int index = 0;
    // A slot that finds its exchange over closes the popup while the list fills; the manager holds that back.
    const script::Initializers initializers = _initializers;
    for (const Ref<script::Initializer>& initializer : initializers) {
        const Value data = initializer->getDescriptor().getData();
        if (data["tab"].toText() != tab)
            continue;
        const auto slot = make<CollectionSlot>(*_trader, *initializer, _schedule);
        if (_completedCollection && data["id"].toText() == *_completedCollection)
            noted = index;
        _scrollView->addScrollableItem(*slot);
        ++index;
    }
    _scrollView->goToChildWithIndex(noted);
    // Used up by the first filling. Later changes of tab start at the top of their lists.
    _completedCollection.reset();
}

// On the timer just if there was a schedule at the start. It closes the popup when no time is
// left.
void CollectionsPopup::update() {
    if (!_schedule || remainingOf(*_schedule) <= 0)
        G::popwMgr->removeCurrentPopup();
}

// Takes back what `constructed` registered outside the popup: the timer, the tab listener and the
// swiping. The radio group is null if the popup goes before its tabs were made.
void CollectionsPopup::dispose() {
    G::timeMgr->timer.remove(this, &CollectionsPopup::update);
    if (_radioGrp)
        _radioGrp->selected.remove(this, &CollectionsPopup::changeCollection);
    G::swipeUtil->unregisterFromSwiping(this, COLLECTION_SWIPE_ID);
    PopupWindow::dispose();
}

const PopupEntry<CollectionsPopup, world::WorldObject&, script::Initializers> kEntry(PopupEnum::COLLECTIONS_POPUP);

} // namespace
} // namespace zanderly::ui
