#pragma once

#include "ui/ingame_hud/IngameHudSubComponent.h"

namespace zanderly::gui {
class GUIImage;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::platform {
class Timeline;
}

namespace zanderly::ui {

class BoostSlotContainer;
class TimeWidget;

/// The time widget, with a button for each kind of boost that the player owns and one that leads to the shop.
class TimeBoostSubComponent final : public IngameHudSubComponent {
public:
    /// `mainState` names the sub-panel that the widget's button returns to; without one there is no way back.
    explicit TimeBoostSubComponent(script::IHUDDescriptor& descriptor, std::string_view mainState = {});

private:
    void constructed() override;
    void onEnter(bool animate) override;
    void onLeave(bool animate) override;
    void clean() override;

    void build();
    void connect();
    /// The slots and then the button for more.
    std::vector<Ref<gui::GUIContainer>> row() const;
    /// Where a button of the row stands, x from the slots container's left end, in its own parent.
    double inRow(const gui::GUIContainer& button, double x) const;
    double centredWidgetX() const;
    void slideWidgetTo(double x);
    void updateSlots();

    void useBoost(BoostSlotContainer& slot);
    void flyToWidget(const BoostSlotContainer& slot);
    void dropSlot(BoostSlotContainer& slot);

    std::string _mainState;
    double _widgetStartX = 0;

    Ref<TimeWidget> _widget;
    Ref<gui::GUIContainer> _slotsContainer;
    Ref<gui::GUIContainer> _boosts;
    std::vector<Ref<BoostSlotContainer>> _slots;
    Ref<gui::GUITrigger> _more;
    Ref<BoostSlotContainer> _falling;
    Ref<gui::GUIImage> _flying;
    Ref<platform::Timeline> _animation;
};

} // namespace zanderly::ui
