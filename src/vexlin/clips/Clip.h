#pragma once

#include "vexlin/clips/ClipData.h"
#include "vexlin/clips/ClipPlayer.h"
#include "vexlin/scene/Renderable.h"

namespace zanderly::vexlin {

/// Plays the animations of a `ClipData`, one frame for each rendered frame. It can be told to play before its data has
/// arrived: it then draws nothing, and starts when the data does.
///
/// It sends `events::kAnimationFixed` when a request takes effect, `kClipDataLoaded`, and from within the render pass
/// `kLabelReached`, `kLoopFinished` (on reaching frame 0) and `kAnimationFinished`, which its player hears first. A
/// single frame never steps, and so never finishes.
///
///     const auto clip = make<Clip>(*device.clipDataMgr().getClipData("fx_trobber"), material);
///     node->addRenderable(*clip);
///     clip->playAnimation("1");
class Clip : public Renderable {
public:
    static constexpr int kEndless = -1;

    Clip(ClipData& clipData, Material& material);

    /// A start frame of -1 is the last one; 0 repeats show the start frame and stay there. After the last loop the clip
    /// rests on the frame it was heading for, or with `rewindAtEnd` on the opposite one. Throws
    /// `MissingAnimationError` if the loaded data lacks the name.
    virtual void playAnimation(std::string_view animationName, int startFrame = 0, int repeats = kEndless,
                               bool rewindAtEnd = false);
    void playAnimationBackwards(std::string_view animationName, int startFrame = 0, int repeats = kEndless,
                                bool rewindAtEnd = false);

    /// Calls a method or a closure once: now if the data is loaded, or else when it is.
    template <class Owner, class Callback>
    void callAfterLoad(Owner* owner, Callback callback) {
        callNowOrAt(_clipData->isLoaded(), events::kClipDataLoaded, owner, std::move(callback));
    }

    /// The same for the moment when the data is known never to load (`events::kClipDataFailed`).
    template <class Owner, class Callback>
    void callAfterFailure(Owner* owner, Callback callback) {
        callNowOrAt(_clipData->hasFailed(), events::kClipDataFailed, owner, std::move(callback));
    }

    /// The same for the moment when a play request has taken effect.
    template <class Owner, class Callback>
    void callAfterAnimationFixed(Owner* owner, Callback callback) {
        callNowOrAt(_animationFixed, events::kAnimationFixed, owner, std::move(callback));
    }

    /// Hears of the labels, loops and ends before the listeners do; null lets go of the player.
    void setPlayer(ClipPlayer* player) { _player = player; }

    ClipData& clipData() const { return *_clipData; }
    Material& material() const { return *_material; }
    void setMaterial(Material& material);

    /// All zero until the data is loaded.
    Rect getBounds() final { return _clipData->bounds(); }
    double width() const { return _clipData->bounds().width; }
    double height() const { return _clipData->bounds().height; }
    Hitmask* getHitmask() final { return _animationData ? &_animationData->hitmask() : nullptr; }

    const std::string& animationName() const { return _animationName; }
    bool isAnimationFixed() const { return _animationFixed; }
    /// The frame that is drawn next.
    int currentFrame() const { return _currentFrame; }
    /// Empty before the first play request.
    const Ref<ClipAnimationData>& animationData() const { return _animationData; }

    // These throw before the first play request.
    int totalFrames() const { return _animationData->totalFrames(); }
    /// The rendered frames that one loop takes.
    virtual int duration() const { return totalFrames(); }
    int numFrameVertices() const { return _animationData->getNumFrameVertices(_currentFrame); }
    int numMetaNodes() const { return _animationData->numMetaNodes(); }
    const MetaNode& getMetaNode(int index) const { return _animationData->getMetaNode(index, _currentFrame); }
    /// The frame that many after the current one, wrapped into the animation.
    int frameFromOffset(int offset) const;

    /// One step. The renderer calls it after drawing the clip.
    virtual void tick();

protected:
    void constructed() override;

private:
    template <class Owner, class Callback>
    void callNowOrAt(bool now, std::string_view type, Owner* owner, Callback callback) {
        if (!now)
            addSingleTimeListener(type, owner, std::move(callback));
        else if constexpr (Method<Callback>)
            (owner->*callback)();
        else
            callback();
    }

    void play(std::string_view animationName, int startFrame, int repeats, bool rewindAtEnd);
    void fixAnimation();
    void onClipDataLoaded();
    void replayRequest();
    void finishLoop();

    Ref<ClipData> _clipData;
    Ref<ClipAnimationData> _animationData;
    Ref<Material> _material;
    Weak<ClipPlayer> _player;
    std::string _animationName;
    int _currentFrame = 0;
    int _startFrame = 0;
    int _repeats = 0;
    int _stepFrame = 0;
    bool _rewindAtEnd = false;
    bool _animationFixed = false;
};

} // namespace zanderly::vexlin
