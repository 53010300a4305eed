#pragma once

#include "base/Text.h"
#include "ui/hud/HudElement.h"

namespace zanderly::shell {
class RewardsEvent;
}

namespace zanderly::ui {

class LevelElement;
class ResourceElement;

/// The level and the two currencies. A spending shows at once, a gain when its reward has flown to the counter.
class HudResources final : public HudElement {
public:
    void initialize() override;
    void cleanBeforeReload() override;
    void reinitAfterReload() override;

private:
    struct Currency;

    void setupGraphics() override;
    void addLevel();
    void addCurrency(const Currency& currency);
    void showLevelTooltip();

    void onRewardsPickedUp(const shell::RewardsEvent& event);
    void onPropertyChanged(std::string_view key, const Value& from, const Value& to);
    void refresh(std::string_view key);

    /// By the id of the resource that fills them.
    text::Map<Ref<ResourceElement>> _counters;
    Ref<LevelElement> _level;
};

} // namespace zanderly::ui
