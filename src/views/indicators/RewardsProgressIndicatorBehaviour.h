#pragma once

#include "views/indicators/RewardsIndicatorBehaviour.h"

namespace zanderly::platform {
class Timeline;
}

namespace zanderly::script {
class Schedule;
}

namespace zanderly::views {

/// The badge of a schedule's wait. It is seen only from afar until finishing costs nothing; then its icon pulses.
class RewardsProgressIndicatorBehaviour final : public RewardsIndicatorBehaviour {
public:
    explicit RewardsProgressIndicatorBehaviour(script::Schedule& schedule);

    vexlin::Node& setup() override;
    void destroy() override;
    bool showAlways() const override { return _isFree; }

    /// With the server's time.
    void update(double nowMs);

private:
    void startPulse();

    Weak<script::Schedule> _schedule;
    Ref<platform::Timeline> _pulse;
    bool _isFree = false;
};

} // namespace zanderly::views
