/*
 * Draws a drop through a PreviewView on a node of its own and reports when it can be shown. The
 * preview is made in addPicture, so create has to run before callWhenReady.
 */
#include "views/drops/DropViewClip.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/animation/PreviewView.h"

namespace zanderly::views {
namespace {

/// A clip that the library lacks stays a placeholder, and an object without assets has nothing to load.
bool willLoad(const Value& assets) {
    for (const Value asset : assets.items()) {
        // One missing clip among several is enough to call back at once.
        if (!G::device->clipDataMgr().hasClip(asset["id"].toText()))
            return false;
    }
    return !assets.empty();
}

} // namespace

void DropViewClip::addPicture(int maxSize) {
    const double side = maxSize;
    node().addChild(*_clipNode);
    _preview = make<PreviewView>(*_clipNode, _assets);
    // Set before create, which would otherwise fall back to the material without alpha.
    _preview->setMaterial(G::device->materialMgr().materialBasicAlphaDefault());
    // A size of 120 gives a square from -60 to 60, centred on the node's origin.
    _preview->setFitRect({-side / 2, -side / 2, side, side}).create();
}

void DropViewClip::callWhenReady(std::function<void()> callback) {
    if (willLoad(_assets))
        _preview->callAfterLoad(this, std::move(callback));
    else
        callback();
}

void DropViewClip::dispose() {
    if (const auto preview = std::exchange(_preview, nullptr))
        preview->destroy();
    DropView::dispose();
}

} // namespace zanderly::views
