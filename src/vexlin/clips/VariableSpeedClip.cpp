/*
 * Turns a fractional speed into whole steps of the base clip. Each tick adds the step to the
 * remainder of the last one, runs the base tick once per whole frame, and keeps the new remainder
 * for the cross-fade.
 */
#include "vexlin/clips/VariableSpeedClip.h"

#include "base/Numbers.h"

#include <cmath>

namespace zanderly::vexlin {

// Goes back to step 1, so the speed of an earlier `playAnimationWithStep` does not carry over.
void VariableSpeedClip::playAnimation(std::string_view animationName, int startFrame, int repeats, bool rewindAtEnd) {
    playAnimationWithStep(1, animationName, startFrame, repeats, rewindAtEnd);
}

void VariableSpeedClip::playAnimationWithStep(double deltaFrame, std::string_view animationName, int startFrame,
                                              int repeats, bool rewindAtEnd) {
    _deltaFrame = deltaFrame;
    _progressOffset = 0;
    _frameProgress = 0;
    Clip::playAnimation(animationName, startFrame, repeats, rewindAtEnd);
}

// In ticks, not frames: 30 frames at step 1.5 last 20.
int VariableSpeedClip::duration() const {
    return toInt32(totalFrames() / _deltaFrame);
}

void VariableSpeedClip::tick() {
    if (!isAnimationFixed())
        return;
    // At step 1.5 from offset 0, the first tick steps 1 frame and leaves 0.5, and the second steps
    // 2 and leaves 0. A step below 1 gives ticks that step no frame.
    const double progress = _progressOffset + _deltaFrame;
    _frameProgress = toInt32(progress);
    _progressOffset = progress - std::floor(progress);
    for (int step = 0; step < _frameProgress; ++step)
        Clip::tick();
}

} // namespace zanderly::vexlin
