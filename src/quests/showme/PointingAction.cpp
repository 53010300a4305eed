/*
 * Puts an arrow view over an object, hides the inactivity hint meanwhile, and undoes both at the
 * next input action or when told to stop. The flag set by `point` makes sure that the undoing
 * happens once.
 */
#include "quests/showme/PointingAction.h"

#include "quests/showme/ShowMe.h"
#include "quests/showme/ShowMeIndicatorBehaviour.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/input/UserInputManager.h"
#include "views/indicators/IndicatorView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {

void PointingAction::point(world::WorldObject& object) {
    G::screens->setInactivityHintVisible(false);
    _object = object;
    const auto arrow = make<ShowMeIndicatorBehaviour>();
    _viewId = object.showAdditionalView(views::IndicatorView::request(*arrow, world::PRIORITY_HIGH));
    G::inputMgr->registerForInputAction(this, &PointingAction::onNextTap);
    _pointing = true;
    if (quests::ShowMe::current())
        quests::ShowMe::current()->keep(*this);
}

void PointingAction::onNextTap() {
    stopPointing();
}

void PointingAction::stopPointing() {
    // Cleared before anything else, so a call that comes back in from the steps below returns at
    // once.
    if (!std::exchange(_pointing, false))
        return;
    G::screens->setInactivityHintVisible(true);
    G::inputMgr->unregisterForInputAction(this, &PointingAction::onNextTap);
    if (const Ref<world::WorldObject> object = std::exchange(_object, nullptr); object && !object->isDestroyed())
        object->hideAdditionalViews(world::INDICATOR_VIEW, _viewId);
    _viewId = {};
    // Done last, since the manager's hold may be what keeps this action alive.
    if (quests::ShowMe::current())
        quests::ShowMe::current()->letGo(*this);
}

} // namespace zanderly::quests
