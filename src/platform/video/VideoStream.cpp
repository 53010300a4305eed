/*
 * Plays a video by decoding one picture ahead on a worker and showing it when its time comes.
 * `play` opens the decoder in a job, `begin` starts the sound and the frame listener, and from
 * then on `advance` hands out the waiting picture while `decodeNext` fetches its successor. At
 * most one picture waits in `_nextFrame`.
 */
#include "platform/video/VideoStream.h"

#include "platform/Storage.h"
#include "platform/Workers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace zanderly::platform {
namespace {

/// A picture that is later than this is not worth showing.
constexpr Millis kMostDelay = 50;

} // namespace

VideoStream::~VideoStream() {
    if (_sound && Audio::isAvailable())
        _sound->stop();
}

template <class Job, class Done>
void VideoStream::runJob(Job job, Done done) {
    _isDecoding = true;
    workers().run(
        this, std::move(job),
        [this, generation = _generation, done](std::invoke_result_t<Job&>& result) {
            // A result from before a `close` must not touch `_isDecoding` either, which may by now
            // belong to a newer job.
            if (generation != _generation)
                return;
            _isDecoding = false;
            done(result);
        },
        [this, generation = _generation](const std::string& reason) {
            if (generation != _generation)
                return;
            close();
            failed.dispatch(reason);
        });
}

void VideoStream::play(const std::string& path) {
    close();
    _time = 0;
    runJob([folder = package(), path] { return std::make_shared<VideoDecoder>(folder.nativePath(path)); },
           [this, path](const std::shared_ptr<VideoDecoder>& decoder) {
               _decoder = decoder;
               begin(path);
           });
}

void VideoStream::close() {
    ++_generation;
    _decoder.reset();
    _nextFrame.reset();
    loop().frameAdvance.remove(this, &VideoStream::advance);
    if (const Ref<SoundChannel> sound = std::exchange(_sound, nullptr))
        sound->stop();
}

void VideoStream::begin(const std::string& path) {
    _startedAt = clock().now();
    if (const Ref<Sound> sound = audio().loadFile(path))
        _sound = sound->play();
    loop().frameAdvance.add(this, &VideoStream::advance);
    decodeNext();
}

void VideoStream::decodeNext() {
    // The job holds its own reference to the decoder, so `close` may drop the member while a
    // worker still reads. At a time of 1000, pictures due before 950 are skipped. An empty result
    // leaves `_nextFrame` empty, which `advance` takes for the end once the duration is over.
    runJob([decoder = _decoder, notBefore = _time - kMostDelay] { return decoder->next(notBefore); },
           [this](std::optional<VideoFrame>& frame) { _nextFrame = std::move(frame); });
}

void VideoStream::advance() {
    if (!_decoder)
        return;
    // The pictures follow the sound, which may have had to wait for its decoding.
    if (_sound && _sound->isPlaying())
        _startedAt = clock().now() - _sound->position();
    // With the clock at 5000 and the sound at 1200, the start moves to 3800 and the time is 1200.
    // Once the sound stops, the time runs on from the last such start.
    _time = clock().now() - _startedAt;

    if (_nextFrame && _nextFrame->time <= _time) {
        // The picture is taken out and the next one requested before the dispatch, because a
        // listener may close the stream and leave `decodeNext` without a decoder.
        const VideoFrame due = *std::exchange(_nextFrame, std::nullopt);
        decodeNext();
        frameReady.dispatch(due.picture);
    } else if (!_nextFrame && !_isDecoding && _time >= _decoder->duration()) {
        // Closed first, so that a listener of `finished` can call `play` without having the new
        // playback closed after it.
        close();
        finished.dispatch();
    }
}

} // namespace zanderly::platform
