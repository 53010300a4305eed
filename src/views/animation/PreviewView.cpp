/*
 * Builds one animation view and one node for each visible asset and hangs the nodes under a parent
 * that it holds weakly. The setters store what create reads; create then makes the pieces, gives
 * them their material and waits for the clips. Once they are ready, handleLoaded fits or centres
 * the picture and tells whoever is waiting. As node owner of its views, it finds the node for a
 * view by searching the pieces.
 */
#include "views/animation/PreviewView.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipUtil.h"
#include "vexlin/materials/MaterialManager.h"
#include "world/expansions/ExpansionPreview.h"

#include <algorithm>

namespace zanderly::views {
namespace {

/// What a locked plot shows of what comes with it.
class PreviewOfExpansion final : public world::ExpansionPreview {
public:
    explicit PreviewOfExpansion(PreviewView& preview) : _preview(preview) {}

    void setMaterial(vexlin::Material& material) override { _preview->setMaterial(material); }
    void destroy() override { _preview->destroy(); }

private:
    Ref<PreviewView> _preview;
};

Ref<world::ExpansionPreview> showForExpansion(vexlin::Node& layer, const Value& assets, Point at) {
    // The temporary reference lasts to the end of this statement, long enough for the new object
    // to take its own.
    return make<PreviewOfExpansion>(make<PreviewView>(layer, assets)->setTouchEnabled(false).setPosition(at).create());
}

// Built during static initialisation, this hands showForExpansion over as the function that makes
// such previews.
const world::ExpansionPreview::Registration kExpansionPreview(showForExpansion);

} // namespace

PreviewView& PreviewView::setPosition(Point position) {
    _position = position;
    return *this;
}

PreviewView& PreviewView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    return *this;
}

PreviewView& PreviewView::setFitRect(const Rect& rect) {
    _fitRect = rect;
    return *this;
}

PreviewView& PreviewView::moveToCenter() {
    _center = true;
    return *this;
}

PreviewView& PreviewView::setMaterial(vexlin::Material& material) {
    // Stored as well as applied, so a material set before create, when there are no pieces yet, is
    // picked up there.
    _material = material;
    for (const Piece& piece : _pieces)
        piece.view->getClip()->setMaterial(material);
    return *this;
}

PreviewView& PreviewView::create() {
    std::vector<Ref<vexlin::Clip>> clips;
    // From the last, so that the first asset is drawn over the others.
    for (std::size_t position = _assetsDatas.size(); position-- > 0;) {
        const Value asset = _assetsDatas[position];
        if (!asset["properties"]["visible"].orElse(true).truthy())
            continue;
        const Ref<AnimationViewBase> view = make<AnimationViewBase>(this);
        // The piece has to be listed before updateAnimation, which calls addClip and offset, and
        // both look up the view's node in the list.
        _pieces.push_back({view, make<vexlin::Node>()});
        view->updateAnimation(asset["id"].textOr(), asset["animation"].textOr());
        clips.push_back(view->getClip());
    }
    // This comes after the animations have started, so it replaces a material that their rows have
    // chosen.
    setMaterial(_material ? *_material : G::device->materialMgr().materialBasicDefault());
    vexlin::ClipUtil::callWhenClipsFixed(clips, this, [this] { handleLoaded(); });
    return *this;
}

void PreviewView::handleLoaded() {
    // destroy clears the parent, so a load that ends afterwards changes nothing.
    if (!_parentNode)
        return;
    _loaded = true;
    if (_fitRect) {
        for (const Piece& piece : _pieces)
            vexlin::ClipUtil::fitClipIntoRect(*piece.view->getClip(), *piece.node, *_fitRect);
    } else if (_center && !_pieces.empty()) {
        // Only the first piece is measured, which is the last visible asset because create goes
        // backwards. With a rectangle set, centring is skipped.
        _parentNode->setPosition(_parentNode->position() -
                                 vexlin::ClipUtil::getClipCenterOffset(*_pieces.front().view->getClip()));
    }
    _whenLoaded.dispatch();
}

PreviewView& PreviewView::callAfterLoad(Object* owner, std::function<void()> callback) {
    _whenLoaded.removeAll();
    _whenLoaded.addOnce(owner, std::move(callback));
    if (_loaded)
        _whenLoaded.dispatch();
    return *this;
}

void PreviewView::destroy() {
    // The views call removeClip while they are destroyed, so the list and its nodes have to last
    // until the loop is done.
    for (const Piece& piece : _pieces)
        piece.view->destroy();
    _pieces.clear();
    _parentNode.reset();
}

vexlin::Node& PreviewView::nodeOf(const AnimationViewBase& view) const {
    // The view must be in the list, as the search result is used without a check.
    return *std::ranges::find_if(_pieces, [&view](const Piece& piece) { return piece.view == &view; })->node;
}

void PreviewView::addClip(AnimationViewBase& view, vexlin::Clip& clip) {
    vexlin::Node& node = nodeOf(view);
    node.setPosition(_position);
    node.setTouchEnabled(_touchEnabled);
    node.addRenderable(clip);
    _parentNode->addChild(node);
}

void PreviewView::removeClip(AnimationViewBase& view, vexlin::Clip&) {
    nodeOf(view).removeRenderables();
    nodeOf(view).detachFromParent();
}

void PreviewView::offset(AnimationViewBase& view, Point by) {
    // A fitted picture keeps its place.
    if (!_loaded || !_fitRect)
        nodeOf(view).setPosition(_position + by);
}

} // namespace zanderly::views
