#pragma once

#include "platform/gpu/VideoSource.h"
#include "platform/video/VideoDecoder.h"

namespace zanderly::platform {

class SoundChannel;

/// Plays an MP4 file of the package with its sound. Workers decode it, and pictures that come too late are left out.
class VideoStream : public VideoSource {
public:
    /// Playback has reached its end.
    Signal<> finished;
    /// The file is missing or cannot be played, for this reason. `finished` does not follow.
    Signal<const std::string&> failed;

    /// From the beginning, in place of whatever is playing.
    void play(const std::string& path);
    void close() override;

    /// How long it has played, or had when it ended.
    Millis time() const { return _time; }

protected:
    ~VideoStream() override;

private:
    template <class Job, class Done>
    void runJob(Job job, Done done);

    void begin(const std::string& path);
    void decodeNext();
    void advance();

    std::shared_ptr<VideoDecoder> _decoder;
    std::optional<VideoFrame> _nextFrame;
    Ref<SoundChannel> _sound;
    Millis _startedAt = 0;
    Millis _time = 0;
    /// Raised by `close`, so that the results of earlier jobs are dropped.
    unsigned _generation = 0;
    bool _isDecoding = false;
};

} // namespace zanderly::platform
