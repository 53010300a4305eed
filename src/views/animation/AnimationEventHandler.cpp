#include "views/animation/AnimationEventHandler.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "shell/sound/SoundEffectManager.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views::AnimationEventHandler {

using shell::AnimationEvent;

void init() {
    // TODO(script): on PLAY, each other member with a view of the macro at the top of the object's macros plays the
    // parameter, forced, if view->getAnimationsNames() has it; on PLAYSTAGE, the AnimationUtil::getAnimationStage of
    // that macro's schedule's timeout, if there is one
    G::eventBus->addUnownedListener(AnimationEvent::PLAYBACK, [](const AnimationEvent& event) {
        if (const Ref<vexlin::Node> node = event.getWorldObject()->getNode())
            G::sndEffectMgr->addEffect(*node, event.getEventParam());
    });
    // TODO(ui/ingame_hud): on PLAYBACK_HUD, G::sndEffectMgr->playEffect(the parameter) if IngameHud::isAtObject(the
    // object)
}

} // namespace zanderly::views::AnimationEventHandler
