/*
 * Keeps a stack of clip names for one tile and shows the newest, while a courtyard piece picks the
 * animation that joins it to the tiles around. The first name laid puts the node on the path layer
 * and makes the view and the piece; removing the last name takes them down again. The piece plays
 * through playAnimation, and the view puts its clips on the node.
 */
#include "interaction/components/Pavement.h"

#include "interaction/components/SequencialComponent.h"
#include "shell/G.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"

#include <algorithm>

namespace zanderly::interaction {

Pavement::Pavement(Point position) : _node(make<vexlin::Node>()) {
    _node->setPosition(position);
    _node->setTouchEnabled(false);
}

Pavement& Pavement::on(world::Tile& tile) {
    if (!tile.paving())
        tile.setPaving(*make<Pavement>(tile.transformedCenter));
    // Nothing else paves a tile.
    return static_cast<Pavement&>(*tile.paving());
}

void Pavement::add(const std::string& name) {
    _assets.insert(_assets.begin(), name);
    if (!_piece) {
        // Below the path pieces that stand on it.
        G::layers->paths->addChildAt(*_node, 0);
        _view = make<views::AnimationViewBase>(Weak<views::INodeOwner>(this));
        _piece = make<SequencialCourtyardComponent>(*this, BaseComponent::PAVEMENT_COMPONENT);
    }
    showNewest();
}

void Pavement::remove(const std::string& name) {
    // Finds the newest copy, since names are inserted in front. With a, b, a laid, removing a
    // leaves b, a and shows b.
    const auto found = std::ranges::find(_assets, name);
    if (found == _assets.end())
        return;
    _assets.erase(found);
    if (_assets.empty())
        clean();
    else
        showNewest();
}

void Pavement::clean() {
    _assets.clear();
    if (!_piece)
        return;
    _node->detachFromParent();
    // Each field is emptied before its object is destroyed, so a call back into playAnimation or
    // getComponents finds null. The piece goes first because it plays through the view.
    std::exchange(_piece, nullptr)->destroy();
    std::exchange(_view, nullptr)->destroy();
}

void Pavement::showNewest() {
    _view->updateAnimation(_assets.front(), SequencialComponent::kAlone);
}

Point Pavement::getPosition() const {
    return _node->position();
}

void Pavement::playAnimation(std::string_view name, bool force, const Value& params) {
    if (_view)
        _view->playAnimation(name, force, params);
}

Components Pavement::getComponents() const {
    return _piece ? Components{_piece} : Components{};
}

Ref<script::IInterfaceDescriptor> Pavement::getInterfaceDescriptor() {
    return nullptr;
}

void Pavement::addClip(views::AnimationViewBase&, vexlin::Clip& clip) {
    _node->addRenderable(clip);
}

void Pavement::removeClip(views::AnimationViewBase&, vexlin::Clip& clip) {
    _node->removeRenderable(clip);
}

} // namespace zanderly::interaction
