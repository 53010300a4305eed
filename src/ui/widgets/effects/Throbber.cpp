/*
 * Puts a freshly built animation clip on the node for each show, and on hide takes it off and sets
 * the scale back to 1.
 */
#include "ui/widgets/effects/Throbber.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"

namespace zanderly::ui {

void Throbber::show(Point at, double scaleX, double scaleY) {
    const auto clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData("fx_trobber"),
                                         G::device->materialMgr().materialBasicAlphaDefault());
    // Without this a second show would stack its clip on the first.
    removeRenderables();
    addRenderable(*clip);
    clip->playAnimation("1");
    setPosition(at);
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Throbber::hide() {
    removeRenderables();
    setScale(1);
}

} // namespace zanderly::ui
