#pragma once

#include "views/indicators/IIndicatorBehaviour.h"

namespace zanderly::gui {
class GUICircleProgressBar;
class GUIContainer;
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::views {

/// A badge with an icon in a full ring: something waits at the object for a tap.
class RewardsIndicatorBehaviour : public IIndicatorBehaviour {
public:
    /// An empty name leaves the badge without an icon.
    explicit RewardsIndicatorBehaviour(std::string iconName) : _iconName(std::move(iconName)) {}

    vexlin::Node& setup() override;
    void destroy() override;
    Ref<vexlin::Node> tapArea() const override;

protected:
    /// Between `setup` and `destroy`.
    bool isBuilt() const { return static_cast<bool>(_container); }
    /// Fills the ring and writes the time left, which it answers. All but `nowMs` is in seconds.
    std::int32_t showProgress(double start, double stop, double nowMs);

    std::string _iconName;
    Ref<gui::GUIImage> _icon;

private:
    void addIcon();

    Ref<gui::GUIContainer> _container;
    Ref<gui::GUIImage> _bgImg;
    Ref<gui::GUICircleProgressBar> _progressBar;
    Ref<gui::GUITextField> _progressText;
    std::optional<std::int32_t> _shownTimeLeft;
};

/// The same badge, counting down between two times given in Unix seconds.
class TimeoutIndicatorBehaviour final : public RewardsIndicatorBehaviour {
public:
    TimeoutIndicatorBehaviour(std::string iconName, std::uint32_t startTime, std::uint32_t stopTime)
        : RewardsIndicatorBehaviour(std::move(iconName)), _startTime(startTime), _stopTime(stopTime) {}

    void update(double nowMs);

private:
    std::uint32_t _startTime;
    std::uint32_t _stopTime;
};

} // namespace zanderly::views
