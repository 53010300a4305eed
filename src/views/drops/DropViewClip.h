#pragma once

#include "base/Value.h"
#include "views/drops/DropView.h"

namespace zanderly::views {

class PreviewView;

/// A drop's view of a world object, by the `assets` of its template. Only the object takes touches.
class DropViewClip final : public DropView {
public:
    explicit DropViewClip(Value assets) : _assets(std::move(assets)) {}

    void callWhenReady(std::function<void()> callback) override;
    void dispose() override;

    double dropScaleX() const override { return scaleX(); }
    double dropScaleY() const override { return scaleY(); }
    void setDropScaleX(double scale) override { setScaleX(scale); }
    void setDropScaleY(double scale) override { setScaleY(scale); }

private:
    void addPicture(int maxSize) override;
    std::vector<Ref<vexlin::Node>> touchNodes() const override { return {_clipNode}; }

    Value _assets;
    const Ref<vexlin::Node> _clipNode = make<vexlin::Node>();
    Ref<PreviewView> _preview;
};

} // namespace zanderly::views
