#pragma once

#include "ui/hud/HudElement.h"

namespace zanderly::platform {
struct TouchEvent;
}
namespace zanderly::shell {
class GameStateChanged;
class OpenedEvent;
class ShowMeEvent;
} // namespace zanderly::shell

namespace zanderly::ui {

class ItemSlot;
class ShopPanel;

/// The shop, out of which the player drags things onto the map. It closes for a placement and opens again afterwards,
/// where it was left.
class HudShop final : public HudElement {
public:
    /// The id under which the list takes swipes.
    static constexpr std::string_view SHOP_CONTENT_SWIPE = "hud_shop_cnt_swipe";

    void initialize() override;
    void reinitAfterReload() override;

private:
    void setupGraphics() override;
    void listenToGame();

    void toggle();
    /// Without a tab, on the top one that has an alert, or else on the current one.
    void open(const std::string& tabId = {}, bool ignoreAlerts = false);
    void close(bool reopen = false);
    void onOpened();
    void onClosed();

    void showContent(bool ignoreAlerts);
    void setupSlots(const Value& tab);
    ItemSlot& addSlot();
    void clearSlots();
    void onTabSelected(const Value& tabId);

    bool isInListColumn(Point stagePoint) const;
    void onTouchAnywhere(const platform::TouchEvent& touch);
    void onPopupShown(const shell::OpenedEvent&);
    void onGameModeChanged(const shell::GameStateChanged& event);
    void onShowMe(const shell::ShowMeEvent& hint);

    Ref<ShopPanel> _panel;
    /// Empty stands for the top tab.
    std::string _currentTab;
    /// The slot that stands first when the list is next built.
    int _slotIndex = 0;
    std::vector<Ref<ItemSlot>> _slots;
    /// Open again if the next change of the game mode is to the normal one.
    bool _showAtStateChange = false;
};

} // namespace zanderly::ui
