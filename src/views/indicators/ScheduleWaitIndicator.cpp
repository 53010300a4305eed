// The badge of a schedule's wait, shown over the schedule's object for as long as the wait lasts.

#include "script/schedules/WaitIndicator.h"
#include "views/indicators/IndicatorView.h"
#include "views/indicators/RewardsProgressIndicatorBehaviour.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

namespace {

class ScheduleWaitIndicator final : public script::WaitIndicator {
public:
    // `_progress` is declared before `_viewId` and therefore made first, as the request for the
    // view needs it.
    ScheduleWaitIndicator(script::Schedule& schedule, world::WorldObject& object)
        : _progress(make<RewardsProgressIndicatorBehaviour>(schedule)), _object(object),
          _viewId(object.showAdditionalView(IndicatorView::request(*_progress, world::PRIORITY_HIGH))) {}

    void update(double nowMs) override { _progress->update(nowMs); }

    void hide() override {
        // The object may be gone or destroyed before the wait ends, and then nothing is asked of
        // it. The id limits the hiding to the view that this indicator requested.
        if (const auto object = _object.lock(); object && !object->isDestroyed())
            object->hideAdditionalViews(world::INDICATOR_VIEW, _viewId);
    }

private:
    Ref<RewardsProgressIndicatorBehaviour> _progress;
    Weak<world::WorldObject> _object;
    world::WorldObjectViewId _viewId;
};

// The constant is constructed during static initialization and passes on the factory, so the
// script side can create the badge through `WaitIndicator` without knowing this class.
const script::WaitIndicator::Registration kRegistration([](script::Schedule& schedule,
                                                           world::WorldObject& object) -> Ref<script::WaitIndicator> {
    return make<ScheduleWaitIndicator>(schedule, object);
});

} // namespace

} // namespace zanderly::views
