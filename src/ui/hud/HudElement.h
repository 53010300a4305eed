#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

#include <string>

namespace zanderly::ui {

/// One part of the `HUD`, laid out in GUI units around its anchor. It shows while it is unlocked, active in the game
/// mode, and has no reason of its own to hide. Its content is built in `initialize`, when the first village stands.
class HudElement : public gui::GUIContainer {
public:
    // Anchors, as shares of the stage.
    static constexpr Point CENTER{0.5, 0.5};
    static constexpr Point TOP_LEFT{0, 0};
    static constexpr Point TOP_CENTER{0.5, 0};
    static constexpr Point TOP_RIGHT{1, 0};
    static constexpr Point UPPER_RIGHT_EDGE{1, 0.33};
    static constexpr Point LEFT_EDGE{0, 0.5};
    static constexpr Point BOTTOM_CENTER{0.5, 1};
    static constexpr Point BOTTOM_RIGHT{1, 1};

    /// Its id in `HudElementIds.h`, and that of its row in "hud_elements".
    std::string type;
    /// The popup that it opens, if a popup's entry put it on the HUD.
    std::string popup;
    // The anchor, as shares of the stage.
    double xPositioning = 0;
    double yPositioning = 0;

    virtual void initialize() { setupGraphics(); }
    virtual void cleanBeforeReload() {}
    virtual void reinitAfterReload() {}

    // Only the node moves: tutorial steps still find the element among the HUD's children.
    void moveToTop();
    void moveToDefault();

    void setUnlock(bool unlocked);
    void setActive(bool active);
    void setVisibility(bool visible);

    /// Where a point of the element lies on the stage.
    Point toStage(Point local) const;

protected:
    virtual void setupGraphics() = 0;
    void openPopup();
    /// Has rewards of that id fly to a point of the element.
    void addDropDestination(std::string_view dropType, Point at);

    bool isAvailable() const { return _active && _unlocked && _visible; }
    /// Runs whenever one of the three flags is set. An override calls this first.
    virtual void update() { setVisible(isAvailable()); }

private:
    bool _unlocked = true;
    bool _active = true;
    bool _visible = true;
};

} // namespace zanderly::ui
