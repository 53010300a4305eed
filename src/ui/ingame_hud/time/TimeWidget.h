#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIImage;
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::platform {
class Timeline;
}

namespace zanderly::script {
class Initializer;
class Schedule;
} // namespace zanderly::script

namespace zanderly::ui {

/// How far below the object every time widget stands, so that one sub-panel can take over from another.
inline constexpr double kTimeRowY = 470;

/// Has the button that skips a wait for free swell and shrink, until the result is cancelled.
Ref<platform::Timeline> pulseSkipButton(gui::GUIContainer& button);

/// The picture of a running action, with the time left above it. Below it is the button that skips the wait once that
/// is free, and until then a button of the owner's.
class TimeWidget final : public gui::GUIContainer {
public:
    static constexpr std::string_view kToBoosts = ">>>";
    static constexpr std::string_view kFromBoosts = "<<<";

    /// Without a schedule the slot is empty; without a label there is no button of the owner's.
    TimeWidget(Ref<script::Schedule> schedule, std::string_view additionalLabel);

    /// At every refresh while the schedule waits.
    Signal<> onUpdate;
    Signal<> onAdditional;

    /// With `animate` the time pulses.
    void updateTime(bool animate = false);
    /// An empty slot previews the action that is dragged over it.
    bool acceptsInitializer(script::Initializer& initializer, std::optional<Point> point);

private:
    void constructed() override;
    void addButtons();
    void showIcon(std::string_view icon, double alpha);
    void showEmptySlot();
    void offerSkip();
    void skipIfFree();

    Ref<script::Schedule> _schedule;
    std::string _additionalLabel;

    Ref<gui::GUIContainer> _timeHolder;
    Ref<gui::GUITextField> _timeText;
    Ref<gui::GUIImage> _filled;
    Ref<gui::GUITextField> _emptyCaption;
    Ref<gui::GUIImage> _icon;
    Ref<gui::GUIContainer> _skip;
    Ref<gui::GUITrigger> _additional;
    Ref<platform::Timeline> _skipGlow;
};

} // namespace zanderly::ui
