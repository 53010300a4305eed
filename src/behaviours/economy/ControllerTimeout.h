#pragma once

#include "base/Value.h"
#include "script/behaviours/BaseObjectController.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::views {
class TimeoutIndicatorBehaviour;
}

namespace zanderly::behaviours {

/// A countdown that runs on after the script that started it, without keeping the object busy. Whatever it causes runs
/// as a schedule of its own, through which the server hears of it.
class ControllerTimeout final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_timeout";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override { return entryWith(_entry); }
    void destroy() override;

private:
    double remainingSeconds() const;
    void update();
    void tryToInterruptTimeout(world::WorldObject& object, const Value& initializerId);

    Value _entry;
    std::uint32_t _stopTime = 0;
    /// The remaining times at which an event is still to be raised; only the front is watched.
    std::vector<Value> _thresholds;
    Ref<views::TimeoutIndicatorBehaviour> _indicator;
    world::WorldObjectViewId _viewId;
};

} // namespace zanderly::behaviours
