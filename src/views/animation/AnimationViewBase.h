#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Value.h"
#include "vexlin/clips/ClipPlayer.h"

namespace zanderly::vexlin {
class Clip;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

class AnimationViewBase;

/// Places the clips of animation views in the scene. Offsets are in whole units from the owner's position.
class INodeOwner : public virtual Object {
public:
    virtual void addClip(AnimationViewBase& view, vexlin::Clip& clip) = 0;
    virtual void removeClip(AnimationViewBase& view, vexlin::Clip& clip) = 0;
    /// Stops the view's effects; given a clip, starts those of that clip.
    virtual void setFx(AnimationViewBase& /*view*/, const Ref<vexlin::Clip>& /*clip*/) {}
    virtual void offset(AnimationViewBase& /*view*/, Point /*by*/) {}
};

/// Drives one clip by the names of the table "animations". Animations of a number of loops queue up; when none is
/// left, the resting one plays. A row with the property `stage` shows the one of the clip's animations with its prefix
/// that the progress of an object's running wait has reached, and the last of them without a wait.
class AnimationViewBase : public vexlin::ClipPlayer {
public:
    explicit AnimationViewBase(Weak<INodeOwner> nodeOwner = {}) : _nodeOwner(std::move(nodeOwner)) {}

    /// Once the clip's data is there for an animation that has started, and at each turn of an auxiliary one.
    Signal<AnimationViewBase&> animationChanged;

    const Ref<vexlin::Clip>& getClip() const { return _clip; }
    /// The clip leaves the former owner, and reaches the new one at its next `addClip`.
    void setNodeOwner(INodeOwner& owner);
    /// For an owner that draws it faded.
    void setRequireAlpha(bool required);
    /// The object whose wait chooses the stages.
    void setStageSource(world::WorldObject& object);

    /// `force` drops the queue; `overrides` is a record of row fields for this play. Answers the resting animation.
    virtual std::string playAnimation(std::string_view name, bool force = false, const Value& overrides = {});
    /// Replaces the clip if it is another, and plays the animation.
    void updateAnimation(std::string_view clipName, std::string_view animationName);
    /// What can be played; nothing until the clip has loaded.
    const std::vector<std::string>& getAnimationsNames();

    virtual void destroy();

protected:
    virtual void createClip(std::string_view clipName);
    /// Follows `animationChanged`, for the owner of a view that tells it directly.
    virtual void changed() {}

    Weak<INodeOwner> _nodeOwner;
    /// The row that is playing.
    Value _animationData;

private:
    void destroyClip();
    void animationFinished() override;
    void start(Value row);
    void startPlayback();
    void loopFinished() override;
    void playStage();
    /// Of the playing row's properties.
    void updateMaterial(const Value& properties);
    void announceChange() {
        animationChanged.dispatch(*this);
        changed();
    }

    Ref<vexlin::Clip> _clip;
    Weak<world::WorldObject> _stageSource;
    std::string _clipName;
    std::string _currentMaterial;
    std::string _lastAnimationName;
    std::vector<std::string> _cachedAnimationNames;
    /// The first is the one playing.
    std::vector<std::string> _animationQueue;
    std::uint32_t _loopIteration = 0;
    bool _requireAlpha = false;
    // Read once from the row: most clips finish a loop every few frames, and most rows have neither.
    bool _staged = false;
    bool _hasAuxiliary = false;
};

} // namespace zanderly::views
