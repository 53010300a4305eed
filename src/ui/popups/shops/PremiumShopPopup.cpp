// The premium shop: packs for real money or game currency under tabs of "iap_shop_tabs", two to a row in a list,
// and one to a row in the special offers.
#include "economy/alerts/AlertUri.h"
#include "gui/grids/GUIGridPageContainer.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/shops/PremiumShopSlots.h"
#include "ui/popups/shops/ShopWindow.h"
#include "ui/widgets/controls/RadioButtonGroup.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {

using namespace gui;

namespace {

// These match slot_params.type of a row and pick the slot class in slotOf; the row's own type
// field is a different value and picks the tab instead.
constexpr std::string_view SLOT_TYPE_STANDARD = "standard";
constexpr std::string_view SLOT_TYPE_DAILY_PREMIUM = "daily_premium";
constexpr std::string_view SLOT_TYPE_GOOD_DEAL = "good_deal";
constexpr std::string_view SLOT_TYPE_BEST_DEAL = "best_deal";
constexpr std::string_view DUMMY_IAP_SHOP_SWIPE_ID = "dummy_iap_shop_swipe_id";

constexpr double kTabStep = 461;
constexpr double kTabsY = 698;
constexpr double kTabDegrees = -90;
constexpr Point kTabLabelShift{-25, 0};
constexpr Size kTabLabelBox{250, 52};
constexpr double kTabIconGap = 10;
constexpr double kTabIconWidth = 88;

constexpr double kFirstColumnX = -384;

constexpr Point kLeavesAt{-770, 590};
constexpr Point kFlowerAt{-710, 630};
constexpr Point kCornerOrnamentAt{760, -470};
constexpr Point kCoinsAt{700, -480};

Ref<GUIImage> decoration(std::string_view name) {
    Ref<GUIImage> image = asset(name, kWithAlpha);
    image->setMouseEnabled(false);
    return image;
}

// Chooses the slot class from slot_params.type. Good and best deals share one class, which tells
// them apart itself. Any other kind gives null, and setupSlots passes over such a row.
Ref<PremiumShopStandardSlot> slotOf(const Value& row) {
    const Value kind = row["slot_params"]["type"];
    if (kind == SLOT_TYPE_STANDARD)
        return make<PremiumShopStandardSlot>(row);
    if (kind == SLOT_TYPE_DAILY_PREMIUM)
        return make<PremiumShopDailyPremiumSlot>(row);
    if (kind == SLOT_TYPE_GOOD_DEAL || kind == SLOT_TYPE_BEST_DEAL)
        return make<PremiumShopDealSlot>(row);
    return nullptr;
}

class PremiumShopPopup final : public ShopWindow {
public:
    // The argument is a tab id from "iap_shop_tabs". Left empty, or naming no existing tab, it
    // leads to the first tab.
    explicit PremiumShopPopup(std::string tabToOpen = {}) : _tabToOpen(std::move(tabToOpen)) {}

    // The event goes out before the window closes, while the slots still exist: a daily premium
    // slot listens for it and claims its due reward then.
    void handleClose() override {
        G::eventBus->dispatchEvent(shell::ClosingEvent(shell::ClosingEvent::TYPE_POPUP, PopupEnum::PREMIUM_SHOP_POPUP));
        ShopWindow::handleClose();
    }

private:
    // The order matters. The container for the unselected tabs must exist before setupGraphics
    // receives it and setupTabs fills it, and the tab selection comes last because it runs
    // showContent, which fills the list set up in between.
    void constructed() override {
        ShopWindow::constructed();
        _uri = make<economy::AlertUri>()->add("premium_shop");
        _tabsOff = make<GUIContainer>();
        setupGraphics(_tabsOff.get());
        setupTabs();
        setupScrollView();
        setupScrollBar();
        addOrnaments();
        // The newest registration of an axis is asked first: the list takes what it wants, the shield all the rest.
        G::swipeUtil->registerShield(this, DUMMY_IAP_SHOP_SWIPE_ID);
        registerListSwipe();
        // Without tabs the window stands alone.
        if (_tabToIndexMap.empty())
            return;
        // A failed lookup falls back to index 0, the first row of the table, which stands furthest
        // right.
        const auto found = _tabToIndexMap.find(_tabToOpen);
        _radioGrp->select(found == _tabToIndexMap.end() ? 0 : found->second);
    }

    // Takes back the shield under the same id that constructed registered it with.
    void destroy() override {
        G::swipeUtil->unregisterFromSwiping(this, DUMMY_IAP_SHOP_SWIPE_ID);
        ShopWindow::destroy();
    }

    // Each tab is two pictures at one point: the back in the container for unselected tabs, the
    // front in a layer added here. That layer and all its pictures and labels ignore the mouse.
    // The radio group receives both pictures under the tab's id.
    void setupTabs() {
        _radioGrp = add(make<RadioButtonGroup>());
        const auto fronts = add(make<GUIContainer>());
        fronts->setMouseEnabled(false);
        const Value tabs = G::cnt->getTable(T::IAP_SHOP_TABS, true);
        const auto count = static_cast<int>(tabs.size());
        // Tabs run from right to left in table order. Three tabs stand at 461, 0 and -461; four
        // start at 922 and end at -461, since the halved count is rounded down.
        double x = std::floor(count / 2) * kTabStep;
        int index = 0;
        for (const Value tab : tabs.items()) {
            const Point at{x, kTabsY};
            // As x falls with each row, the last row is the leftmost tab and takes a back picture
            // of its own.
            const bool leftmost = index == count - 1;
            const auto back =
                asset(leftmost ? "window_paper_index_back_01_premium_shop" : "window_paper_index_back_02_premium_shop",
                      kWithAlpha);
            back->setRotation(kTabDegrees);
            back->containerId = tab["id"].toText();
            _tabsOff->add(back, at);
            const auto front = decoration("window_paper_index_front_premium_shop");
            front->setRotation(kTabDegrees);
            fronts->add(front, at);
            addTabLabel(*fronts, tab, at + kTabLabelShift);
            _radioGrp->addButtonToGroup(tab["id"].toText(), *front, *back);
            // The stored index counts tabs in the order they joined the group, which is what
            // select expects in constructed. Adding buttons in another order would open the wrong
            // tab.
            _tabToIndexMap[tab["id"].toText()] = index++;
            x -= kTabStep;
        }
        _radioGrp->selected.add(this, [this](const Value& id) { showContent(id.textOr()); });
    }

    /// The icon and the text side by side, centred together on the point.
    void addTabLabel(GUIContainer& layer, const Value& tab, Point middle) {
        const Ref<GUIImage> picture = icon(tab["img"].textOr(), true);
        picture->setMouseEnabled(false);
        const auto text = label(tab["tab_text_id"].toInt32(), "describe_black_40", kTabLabelBox);
        text->setHAlign(HAlign::Left);
        text->setVAlign(VAlign::Middle);
        text->setMouseEnabled(false);
        // A picture still on its way has no width yet.
        const double iconWidth = picture->originalImageWidth > 0 ? picture->originalImageWidth : kTabIconWidth;
        // The picture is placed by its centre, the text by its top left corner. With an icon 88
        // wide, the gap of 10 and a text 102 wide, the whole is 200: it starts 100 left of the
        // middle, the icon's centre lies 44 further on and the text begins at 98.
        const double left = middle.x - (iconWidth + kTabIconGap + text->getProperTextWidth()) / 2;
        layer.add(picture, {left + iconWidth / 2, middle.y});
        layer.add(text, {left + iconWidth + kTabIconGap, middle.y - kTabLabelBox.height / 2});
    }

    void addOrnaments() {
        add(decoration("premium_shop_deco_leaves"), kLeavesAt);
        add(decoration("premium_shop_deco_flower"), kFlowerAt);
        add(decoration("premium_shop_deco_corner"), kCornerOrnamentAt);
        add(decoration("premium_shop_deco_diamond_coins"), kCoinsAt);
    }

    // Announces the closing of the tab being left, then gathers and shows the packs of the new
    // one. The event must come before the list is cleared, so that a daily premium slot of the old
    // tab can still claim its reward. On the first call no tab has been shown yet and the name
    // sent is empty.
    void showContent(const std::string& tabId) {
        G::eventBus->dispatchEvent(shell::ClosingEvent(shell::ClosingEvent::TYPE_CUSTOM, _currentName));
        // An empty id means the gold tab. setupSlots reads this name later to choose the number of
        // columns.
        _currentName = tabId.empty() ? std::string(shell::GameEnum::IAP_TAB_GOLD) : tabId;
        const Value tab = G::cnt->getData(T::IAP_SHOP_TABS, _currentName);
        std::vector<Value> rows;
        // A pack belongs to a tab by their shared type, not by the tab's id.
        for (const Value row : G::cnt->getTable(T::IAP_SHOP_OBJECTS).items())
            if (row["type"] == tab["type"])
                rows.push_back(row);
        // Lowest priority first; equal ones keep their table order. Rows A, B and C with
        // priorities 2, 1 and 1 come out as B, C, A.
        std::ranges::stable_sort(rows, {}, [](const Value& row) { return row["priority"].toNumber(); });
        setupSlots(rows);
    }

    void setupSlots(const std::vector<Value>& rows) {
        // The old slots go before the new ones are made, so that only one set follows the alerts.
        _scrollView->removeAllChildren(true);
        const int columns = _currentName == shell::GameEnum::IAP_TAB_OFFERS ? 1 : 2;
        std::vector<Ref<GUIGridPageContainer>> lines;
        for (const Value& row : rows) {
            const Ref<PremiumShopStandardSlot> slot = slotOf(row);
            if (!slot)
                continue;
            // A new line starts when there is none yet or the last is full, so five packs in two
            // columns make three lines, the last with one slot. Rows without a slot were skipped
            // above and leave no gap.
            if (lines.empty() || lines.back()->getSlotsAmount() == columns)
                lines.push_back(
                    make<GUIGridPageContainer>(columns, Point{OFFSET_X, OFFSET_Y}, Point{kFirstColumnX, 0}));
            // Hangs the slot's own path of type and id beneath the shop's "premium_shop".
            slot->getUri().setParent(_uri);
            lines.back()->addSlot(*slot);
        }
        fillList(lines);
    }

    std::string _tabToOpen;
    std::map<std::string, int, std::less<>> _tabToIndexMap;
    Ref<RadioButtonGroup> _radioGrp;
    Ref<GUIContainer> _tabsOff;
    // The id of the tab on show, empty until the first selection.
    std::string _currentName;
    Ref<economy::AlertUri> _uri;
};

// The string parameter is handed to the constructor as the tab to open.
const PopupEntry<PremiumShopPopup, std::string> kEntry(PopupEnum::PREMIUM_SHOP_POPUP);

} // namespace
} // namespace zanderly::ui
