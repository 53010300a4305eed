/*
 * Steps through the frames of one animation and reports labels, loops and the end. `play` stores a
 * request, which takes effect in `fixAnimation`: at once if the data is loaded, or else when the
 * data announces itself. After that `tick` moves by `_stepFrame`, and each arrival at frame 0 goes
 * through `finishLoop` until `_repeats` has come down to 0.
 */
#include "vexlin/clips/Clip.h"

#include "vexlin/Log.h"
#include "vexlin/materials/Material.h"

namespace zanderly::vexlin {

Clip::Clip(ClipData& clipData, Material& material)
    : Renderable(RenderableType::Clip), _clipData(clipData), _material(material) {}

void Clip::constructed() {
    Renderable::constructed();
    if (!_clipData->isLoaded() && !_clipData->hasFailed()) {
        _clipData->addSingleTimeListener(events::kClipDataLoaded, this, &Clip::onClipDataLoaded);
        _clipData->addSingleTimeListener(events::kClipDataFailed, this, [this] { dispatch(events::kClipDataFailed); });
    }
}

void Clip::setMaterial(Material& material) {
    _material = material;
}

void Clip::playAnimation(std::string_view animationName, int startFrame, int repeats, bool rewindAtEnd) {
    _stepFrame = 1;
    play(animationName, startFrame, repeats, rewindAtEnd);
}

void Clip::playAnimationBackwards(std::string_view animationName, int startFrame, int repeats, bool rewindAtEnd) {
    _stepFrame = -1;
    play(animationName, startFrame, repeats, rewindAtEnd);
}

void Clip::play(std::string_view animationName, int startFrame, int repeats, bool rewindAtEnd) {
    _animationFixed = false;
    _animationName = animationName;
    // Before loading this is the placeholder, and being set it also tells `onClipDataLoaded` that
    // a request is waiting.
    _animationData = _clipData->getAnimationData(_animationName);
    _currentFrame = 0;
    _startFrame = startFrame;
    _repeats = repeats;
    _rewindAtEnd = rewindAtEnd;
    if (_clipData->isLoaded())
        fixAnimation();
}

void Clip::fixAnimation() {
    // Zeroed first, as `frameFromOffset` counts from the current frame: with 10 frames, a start
    // frame of -1 gives (0 - 1 + 10) % 10 = 9.
    _currentFrame = 0;
    _currentFrame = frameFromOffset(_startFrame);
    _animationFixed = true;
    dispatch(events::kAnimationFixed);
}

void Clip::onClipDataLoaded() {
    if (_animationData)
        replayRequest();
    dispatch(events::kClipDataLoaded);
}

void Clip::replayRequest() {
    try {
        _animationData = _clipData->getAnimationData(_animationName);
    } catch (const MissingAnimationError& error) {
        // Thrown on, it would keep the data from every other clip that is waiting for it.
        return Log::problem(error.what());
    }
    fixAnimation();
}

int Clip::frameFromOffset(int offset) const {
    const int count = totalFrames();
    // The remainder of a negative offset is negative, so `count` is added to lift the sum above
    // zero: from frame 2 of 5, an offset of -8 gives (2 - 3 + 5) % 5 = 4.
    return (_currentFrame + offset % count + count) % count;
}

// A listener may make a new request, so every field is read again after each event.
void Clip::tick() {
    // The order matters: `_repeats` is 0 until the first request, which ends the test before
    // `totalFrames` reads the data that is still null.
    if (_repeats == 0 || totalFrames() <= 1)
        return;
    _currentFrame = frameFromOffset(_stepFrame);
    if (_animationData->hasLabels()) {
        if (const auto& label = _animationData->frame(_currentFrame).label) {
            if (_player)
                _player->labelReached(*label);
            dispatch(events::kLabelReached, *label);
        }
    }
    if (_currentFrame == 0)
        finishLoop();
}

void Clip::finishLoop() {
    if (_repeats >= 0)
        --_repeats;
    if (_player)
        _player->loopFinished();
    dispatch(events::kLoopFinished);
    if (_repeats != 0)
        return;
    // Forwards without rewinding and backwards with it rest on the last frame, the other two on
    // frame 0. A forward clip of 5 frames has just wrapped to 0 and is put back on 4 before it is
    // drawn again.
    const bool restsOnLastFrame = (_stepFrame > 0) != _rewindAtEnd;
    _currentFrame = restsOnLastFrame ? totalFrames() - 1 : 0;
    if (_player)
        _player->animationFinished();
    dispatch(events::kAnimationFinished);
}

} // namespace zanderly::vexlin
