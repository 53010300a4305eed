#pragma once

#include "vexlin/clips/Clip.h"

namespace zanderly::vexlin {

/// A clip that advances by any number of frames for each rendered frame, and is drawn with a cross-fade between them.
class VariableSpeedClip final : public Clip {
public:
    using Clip::Clip;

    void playAnimation(std::string_view animationName, int startFrame = 0, int repeats = kEndless,
                       bool rewindAtEnd = false) override;
    void playAnimationWithStep(double deltaFrame, std::string_view animationName, int startFrame = 0,
                               int repeats = kEndless, bool rewindAtEnd = false);

    int duration() const override;
    void tick() override;

    /// The whole frames that the last tick stepped.
    int frameProgress() const { return _frameProgress; }
    /// How far it is from the current frame to the next, from 0 to 1.
    double progressOffset() const { return _progressOffset; }

private:
    double _deltaFrame = 1;
    double _progressOffset = 0;
    int _frameProgress = 0;
};

} // namespace zanderly::vexlin
