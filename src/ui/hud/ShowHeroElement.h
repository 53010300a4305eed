#pragma once

#include "ui/hud/HudElementItem.h"

#include <vector>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::ui {

/// Counts the free heroes. Each tap takes the camera to the next one, or, if none is free, to the next to finish.
class ShowHeroElement final : public HudElementItem {
public:
    static constexpr std::string_view kSomeFreeStyle = "hud_heroes_green_34";
    static constexpr std::string_view kNoneFreeStyle = "hud_heroes_red_34";

    GUITrigger& create() override;
    void cleanBeforeReload() override;
    void reinitAfterReload() override;

private:
    using Heroes = std::vector<Ref<world::WorldObject>>;

    void countHeroes();
    void orderHeroes();
    void showNextHero();
    void onHeroArrived();

    Heroes _heroes;
    Heroes _freeHeroes;
    /// In the order of the taps.
    Heroes _tour;
    std::size_t _tapIndex = 0;
    std::size_t _lastShownIndex = 0;
    Point _lastShownPosition;
    /// The tour must be ordered anew at the next tap.
    bool _dirty = true;
};

} // namespace zanderly::ui
