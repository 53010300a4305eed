#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Value.h"

#include <optional>

namespace zanderly::platform {
class Animation;
class Timeline;
class Timer;
} // namespace zanderly::platform
namespace zanderly::vexlin {
class Node;
}
namespace zanderly::views {
class DropView;
}

namespace zanderly::economy {

class IDropBehaviour;

/// One piece of a reward on the map: it bursts out, bounces and rests, and then flies to its place in the HUD. A touch
/// anywhere hurries it home.
class Drop : public virtual Object {
public:
    explicit Drop(IDropBehaviour& behaviour);

    /// It has been cleaned.
    Signal<Drop&> ended;

    const IDropBehaviour& behaviour() const { return *_behaviour; }
    void prepare(const Value& backendData);
    void addToStorage();

    /// Starts once the picture is there, or has been waited for long enough. The queue index is the piece's place among
    /// those that drop together.
    void drop(Point position, int queueIndex);
    void pickupDrop();
    void clean();
    /// Whether it has left its resting place for the HUD.
    bool isOnItsWayHome() const { return !_pickupTweens.empty(); }
    /// Whether it has left its resting place and its picture is on the screen at that point, or was there as it set
    /// off.
    bool coversOnItsWayHome(Point stagePoint) const;

protected:
    virtual vexlin::Node& layer() const;
    /// The scale on that layer at which a picture has its size in the interface.
    virtual double layerScale() const;
    virtual double autoPickupMs() const;
    /// Brings the view onto a layer in stage coordinates, without moving it on the screen.
    virtual void leaveMap(views::DropView& view) const;

private:
    void start();
    void addBounce(platform::Timeline& timeline) const;
    void addSquash(platform::Timeline& timeline);
    void land();
    void hurry();
    void flyHome(Point destination);
    void arrive();

    Ref<IDropBehaviour> _behaviour;
    Ref<views::DropView> _view;
    int _queueIndex = 0;
    /// Runs while the picture is awaited.
    Ref<platform::Animation> _loadTimeout;
    Ref<platform::Timeline> _flyOut;
    Ref<platform::Timer> _autoPickup;
    /// Empty until the pick-up begins.
    std::vector<Ref<platform::Animation>> _pickupTweens;
    /// In stage pixels, where the picture was as it set off home.
    std::optional<Rect> _pickedUpFrom;
};

/// A drop that is drawn over the popups, and goes home as soon as it has landed.
class TopDrop final : public Drop {
public:
    using Drop::Drop;

private:
    vexlin::Node& layer() const override;
    double layerScale() const override;
    double autoPickupMs() const override;
    void leaveMap(views::DropView&) const override {}
};

} // namespace zanderly::economy
