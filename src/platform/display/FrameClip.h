#pragma once

#include "platform/display/Sprite.h"

namespace zanderly::platform {

/// Shows one of its frames at a time. While it plays on the stage it steps once a frame, round and round.
class FrameClip : public Sprite {
public:
    explicit FrameClip(std::vector<Ref<DisplayObject>> frames) : _frames(std::move(frames)) {}

    void play();
    void stop();
    std::size_t currentFrame() const { return _currentFrame; }

protected:
    void constructed() override;

private:
    void step();

    std::vector<Ref<DisplayObject>> _frames;
    std::size_t _currentFrame = 0;
};

} // namespace zanderly::platform
