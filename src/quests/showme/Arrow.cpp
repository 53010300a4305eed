/*
 * Plays the arrow's clip on the node once it is constructed, and takes the node down again at a
 * tap or on request.
 */
#include "quests/showme/Arrow.h"

#include "platform/InputEvents.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"

namespace zanderly::quests {

void Arrow::constructed() {
    Node::constructed();
    const auto clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(ASSET),
                                         G::device->materialMgr().materialBasicAlphaDefault());
    clip->playAnimation(ANIMATION);
    addRenderable(*clip);
    // Without this listener nothing here ends the arrow, and whoever made it has to call `clean`.
    if (_autoClean)
        G::inputMgr->addEventListener(platform::TouchEvent::kTap, this, &Arrow::clean);
}

void Arrow::clean() {
    G::inputMgr->removeEventListener(platform::TouchEvent::kTap, this, &Arrow::clean);
    removeRenderables();
    detachFromParent();
}

} // namespace zanderly::quests
