#pragma once

#include "vexlin/scene/Node.h"
#include "views/animation/AnimationViewBase.h"

#include <optional>

namespace zanderly::vexlin {
class Material;
}

namespace zanderly::views {

/// Shows the visible assets of an object that is not on the map: in a shop slot, a reward, a locked plot.
///
///     _preview = make<PreviewView>(node(), row["assets"])->setFitRect(kFrame).setTouchEnabled(false).create();
class PreviewView final : public INodeOwner {
public:
    PreviewView(vexlin::Node& parentNode, Value assets) : _parentNode(parentNode), _assetsDatas(std::move(assets)) {}

    // Before `create`.
    PreviewView& setPosition(Point position);
    PreviewView& setTouchEnabled(bool enabled);
    /// Once loaded, every clip is scaled to fit the rectangle.
    PreviewView& setFitRect(const Rect& rect);
    /// Once loaded, and without a rectangle, the parent node moves so that the picture's middle is where it was.
    PreviewView& moveToCenter();

    PreviewView& setMaterial(vexlin::Material& material);
    PreviewView& create();

    /// At once if it has loaded. The closure replaces an earlier one that has not run, and ends with its owner.
    PreviewView& callAfterLoad(Object* owner, std::function<void()> callback);

    void addListener(std::string_view type, auto* owner, auto callback) {
        for (const Piece& piece : _pieces)
            piece.node->addListener(type, owner, callback);
    }
    void removeListener(std::string_view type, const Object* owner, Method auto method) {
        for (const Piece& piece : _pieces)
            piece.node->removeListener(type, owner, method);
    }

    void destroy();

private:
    struct Piece {
        Ref<AnimationViewBase> view;
        Ref<vexlin::Node> node;
    };

    void addClip(AnimationViewBase& view, vexlin::Clip& clip) override;
    void removeClip(AnimationViewBase& view, vexlin::Clip& clip) override;
    void offset(AnimationViewBase& view, Point by) override;
    vexlin::Node& nodeOf(const AnimationViewBase& view) const;
    void handleLoaded();

    Weak<vexlin::Node> _parentNode;
    Value _assetsDatas;
    std::vector<Piece> _pieces;
    Ref<vexlin::Material> _material;
    Point _position;
    std::optional<Rect> _fitRect;
    Signal<> _whenLoaded;
    bool _center = false;
    bool _touchEnabled = true;
    bool _loaded = false;
};

} // namespace zanderly::views
