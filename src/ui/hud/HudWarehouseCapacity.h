#pragma once

#include "ui/hud/HudElement.h"

namespace zanderly::gui {
class GUIHorizontalProgressBar;
class GUITextField;
} // namespace zanderly::gui
namespace zanderly::shell {
class RewardsEvent;
}

namespace zanderly::ui {

/// How full the warehouse is, shown while goods fly to it. A gain shows when it arrives, a loss at once.
class HudWarehouseCapacity final : public HudElement {
public:
    void initialize() override;
    void cleanBeforeReload() override;
    void reinitAfterReload() override;

private:
    void setupGraphics() override;

    void onRewardsDropped(const shell::RewardsEvent& event);
    void onRewardsPickedUp(const shell::RewardsEvent& event);
    void onPropertyChanged(std::string_view key, const Value& from, const Value& to);

    void fillUp();
    void showNumbers();
    void hide();

    Ref<gui::GUIHorizontalProgressBar> _bar;
    Ref<gui::GUITextField> _title;
    /// Lags behind the true amount while goods fly.
    int _displayedAmount = 0;
};

} // namespace zanderly::ui
