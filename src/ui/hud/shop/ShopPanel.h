#pragma once

#include "base/Text.h"
#include "gui/GUIContainer.h"

namespace zanderly::economy {
class AlertUri;
}
namespace zanderly::gui {
class GUIScrollView;
}

namespace zanderly::ui {

class RadioButtonGroup;

/// The look of the shop: a notebook with tabs and a list, which slides in and out at the screen's left edge.
class ShopPanel final : public gui::GUIContainer {
public:
    static constexpr double RIGHT_MOST_POSITION = 0;
    static constexpr double LEFT_MOST_POSITION = -415;
    static constexpr double TABS_OFFSET = -50;
    static constexpr double ORNAMENTS_LEFT_MOST_POSITION = -250;

    /// The shop button or its counter was tapped.
    Signal<> toggled;
    // A slide has arrived.
    Signal<> slidOut;
    Signal<> slidIn;

    void slideOut();
    void slideIn();
    bool isFullyOut() const { return x() == RIGHT_MOST_POSITION; }
    bool isMostlyOut() const { return x() > (LEFT_MOST_POSITION + RIGHT_MOST_POSITION) / 2; }

    gui::GUIScrollView& list() const { return *_list; }
    RadioButtonGroup& tabs() const { return *_tabs; }
    /// The path below which the tab's alerts lie.
    Ref<economy::AlertUri> alertsOf(std::string_view tabId) const;

    /// The ornaments follow.
    void setX(double x) override;

private:
    void constructed() override;
    void setupTabs();
    void setupList();
    void setupButton();
    void slideTo(double target, bool out);

    const Ref<gui::GUIContainer> _tabBacks = make<gui::GUIContainer>();
    const Ref<gui::GUIContainer> _tabFronts = make<gui::GUIContainer>();
    /// The ornaments come out from behind the cover, and then fade into those that lie over it.
    const Ref<gui::GUIContainer> _ornamentsBehind = make<gui::GUIContainer>();
    std::vector<Ref<gui::GUIContainer>> _ornamentsOver;
    Ref<gui::GUIScrollView> _list;
    Ref<RadioButtonGroup> _tabs;
    Ref<economy::AlertUri> _alerts;
    text::Map<Ref<economy::AlertUri>> _tabAlerts;
};

} // namespace zanderly::ui
