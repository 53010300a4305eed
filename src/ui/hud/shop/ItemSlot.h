#pragma once

#include "base/Value.h"
#include "gui/scroll/IScrollView.h"
#include "ui/widgets/alerts/AlertReceivers.h"

namespace zanderly::shell {
class ClosingEvent;
}

namespace zanderly::ui {

class LockUIComponent;

/// One entry of the shop: a category of "shop_objects", or a template for an editor. A category sells its first row
/// until that row's limit is reached, and then the next.
class ItemSlot final : public AlertActiveReceiver, public gui::IScrollableItem {
public:
    /// Holds the picture, and takes the touches that drag it.
    static constexpr Rect SLOT_RECTANGLE{-130, -95, 260, 190};

    explicit ItemSlot(int index) : slotIndex(index) {}

    const int slotIndex;
    /// The picture has been dragged onto the map.
    Signal<> placementStarted;

    void setTemplateData(const Value& objectTemplate);
    /// Called for each row of the category, in order.
    void addShopData(const Value& shopRow, const Value& objectTemplate);

    void show() override;
    void hide() override;
    /// Consumes the slot's alert, if the player can see the slot.
    void update();
    void setAlpha(double alpha) override;

private:
    void constructed() override;
    void build();
    void addDragging(gui::GUIContainer& picture);

    void onAlertAdded() override { update(); }
    void notify() override;
    void onHudClosing(const shell::ClosingEvent& event);

    void showTooltip() const;
    void startPlacement();
    std::uint32_t placementsCount() const;

    /// Undefined in a template's slot.
    Value _shopRow;
    Value _template;
    std::string _name;
    // Over the whole category; a limit of 0 is none.
    int _count = 0;
    int _limit = 0;
    bool _fullyVisible = false;
    /// Empty until the slot is first shown.
    Ref<LockUIComponent> _lock;
};

} // namespace zanderly::ui
