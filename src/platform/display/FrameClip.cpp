/*
 * Holds the current frame as a child and, from play until stop, swaps it for the next at each
 * frame advance.
 */
#include "platform/display/FrameClip.h"

#include "platform/Loop.h"

namespace zanderly::platform {

void FrameClip::constructed() {
    Sprite::constructed();
    if (!_frames.empty())
        addChild(*_frames.front());
}

void FrameClip::play() {
    loop().frameAdvance.add(this, &FrameClip::step);
}

void FrameClip::stop() {
    loop().frameAdvance.remove(this, &FrameClip::step);
}

void FrameClip::step() {
    if (_frames.size() < 2 || !isOnStage())
        return;
    // The old frame goes while the index still names it; of three frames, 2 wraps to 0.
    removeChild(*_frames[_currentFrame]);
    _currentFrame = (_currentFrame + 1) % _frames.size();
    addChildAt(*_frames[_currentFrame], 0);
}

} // namespace zanderly::platform
