/*
 * Connects the animation events of world objects to their effects. Two of the events make the
 * object's macro partners play an animation, found through `partnersOf`; the other two play a
 * sound, either at the object's node or for its open panel. The listeners keep no state, and look
 * up partners, schedule and node anew at each event.
 */
#include "views/animation/AnimationEventHandler.h"

#include "script/behaviours/Macros.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/events/WorldEvents.h"
#include "shell/sound/SoundEffectManager.h"
#include "views/animation/AnimationUtil.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectUtil.h"

namespace zanderly::views::AnimationEventHandler {

using shell::AnimationEvent;

namespace {

/// The views of the other members of the macro that runs on the object.
std::vector<Ref<WorldObjectView>> partnersOf(const world::WorldObject& object) {
    std::vector<Ref<WorldObjectView>> partners;
    // `top` is asked only while the object's macros are busy. Without a running macro the list
    // stays empty, and the event moves nobody.
    const auto macro = object.macros->busy() ? G::macros->getMacro(*object.macros->top()) : nullptr;
    if (!macro)
        return partners;
    for (const Ref<script::ITarget>& member : macro->getMembers()) {
        // Left out are empty members, members without a world object or view, and the object that
        // sent the event.
        if (const auto other = member ? member->worldObject() : nullptr; other && other != &object && other->view())
            partners.push_back(WorldObjectView::of(*other));
    }
    return partners;
}

void playOnPartners(const AnimationEvent& event) {
    for (const Ref<WorldObjectView>& view : partnersOf(*event.getWorldObject())) {
        // The parameter is an animation name, and partners that have none of that name keep what
        // they are playing.
        if (std::ranges::count(view->getAnimationsNames(), event.getEventParam()) > 0)
            view->playAnimation(event.getEventParam(), true);
    }
}

// The stage comes from the start and stop of the sender's timeout, not the partner's. It is chosen
// among each partner's own animations, so two partners may play different stages; one without a
// fitting stage is left alone.
void playStageOnPartners(const AnimationEvent& event) {
    const auto schedule = world::WorldObjectUtil::getObjectSchedule(*event.getWorldObject());
    const auto timeout = schedule ? schedule->getTimeout() : nullptr;
    if (!timeout)
        return;
    for (const Ref<WorldObjectView>& view : partnersOf(*event.getWorldObject())) {
        if (const auto stage =
                AnimationUtil::getAnimationStage(event.getEventParam(), view->getAnimationsNames(),
                                                 timeout->getStartUnixTime(), timeout->getStopUnixTime()))
            view->playAnimation(*stage, true);
    }
}

} // namespace

// `G::eventBus` must be set before this call, and a new bus needs a call of its own.
void init() {
    G::eventBus->addUnownedListener(AnimationEvent::PLAY, [](const AnimationEvent& event) { playOnPartners(event); });
    G::eventBus->addUnownedListener(AnimationEvent::PLAYSTAGE,
                                    [](const AnimationEvent& event) { playStageOnPartners(event); });
    G::eventBus->addUnownedListener(AnimationEvent::PLAYBACK, [](const AnimationEvent& event) {
        if (const Ref<vexlin::Node> node = event.getWorldObject()->getNode())
            G::sndEffectMgr->addEffect(*node, event.getEventParam());
    });
    G::eventBus->addUnownedListener(AnimationEvent::PLAYBACK_HUD, [](const AnimationEvent& event) {
        // This sound is tied to no node, so the panel at the object decides whether it is heard.
        if (G::screens->panelIsAt(*event.getWorldObject()))
            G::sndEffectMgr->playEffect(event.getEventParam());
    });
}

} // namespace zanderly::views::AnimationEventHandler
