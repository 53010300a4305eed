#pragma once

#include "ui/hud/HudElementItem.h"

namespace zanderly::gui {
class GUICircleProgressBar;
}

namespace zanderly::ui {

/// A counter for one of the player's properties. It shows what the property held at the last `update`.
class ResourceElement : public HudElementItem {
public:
    ResourceElement& setResource(std::string_view property);
    /// A ring around the origin, by the asset of its quarter.
    ResourceElement& addProgressBar(std::string_view style);
    GUITrigger& create() override;

    virtual void update();

protected:
    Ref<gui::GUICircleProgressBar> _progressBar;

private:
    std::string _resource;
    std::string _progressBarStyle;
};

/// The player's level, in a ring that fills with the experience gained since it began.
class LevelElement final : public ResourceElement {
public:
    /// The row of "levels" for the level that the player is on.
    static Value currentLevelRow();

    void update() override;
    /// The experience gained and needed on this level: "120/400".
    const std::string& getTooltipText() const { return _tooltipText; }

private:
    Rect labelBox() const override;
    void updateLabel() override;

    std::string _tooltipText;
};

} // namespace zanderly::ui
