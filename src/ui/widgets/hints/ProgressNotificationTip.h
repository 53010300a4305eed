#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// The banner that slides up to a questline's icon when the questline makes progress.
class ProgressNotificationTip final : public gui::GUIContainer {
public:
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view DAILY = "daily";

    explicit ProgressNotificationTip(std::string_view kind);

    const std::string& kind() const { return _kind; }
    /// Where it settles. Only x is animated.
    void setTargets(Point target) { _target = target; }
    /// Plays from the start, and hides at the end.
    void show();
    void hide();

private:
    std::string _kind;
    Point _target;
};

} // namespace zanderly::ui
