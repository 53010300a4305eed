#pragma once

#include "views/animation/AnimationViewBase.h"
#include "world/objects/IInteractable.h"
#include "world/tiles/Tile.h"

namespace zanderly::interaction {

class SequencialComponent;

/// What objects have laid on one tile. It shows the newest, joined to whatever lies on the tiles around.
class Pavement final : public world::IInteractable, public views::INodeOwner, public world::Paving {
public:
    explicit Pavement(Point position);

    /// The tile's, made on first use.
    static Pavement& on(world::Tile& tile);

    /// The name is a clip's, and may be laid more than once.
    void add(const std::string& name);
    /// Takes it away once.
    void remove(const std::string& name);
    void clean() override;

    Ref<vexlin::Node> getNode() const override { return _node; }
    Point getPosition() const override;
    const Value& getData() const override { return _noRecord; }
    void playAnimation(std::string_view name, bool force = false, const Value& params = {}) override;
    std::vector<Ref<BaseComponent>> getComponents() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    Point getIngameHudCameraPosition() const override { return {}; }

private:
    void addClip(views::AnimationViewBase& view, vexlin::Clip& clip) override;
    void removeClip(views::AnimationViewBase& view, vexlin::Clip& clip) override;
    void showNewest();

    const Ref<vexlin::Node> _node;
    const Value _noRecord;
    /// The newest is first.
    std::vector<std::string> _assets;
    // Both exist while anything lies here.
    Ref<views::AnimationViewBase> _view;
    Ref<SequencialComponent> _piece;
};

} // namespace zanderly::interaction
