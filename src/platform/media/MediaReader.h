#pragma once

#include "platform/Clock.h"

#include <filesystem>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace zanderly::platform {

/// Decodes the sound or the pictures of a WAV, Ogg, MP3 or MP4 file, frame by frame. Any one thread at a time may.
class MediaReader {
public:
    enum class Track { Sound, Pictures };

    /// Throws `DecodeError` if the file cannot be read or has no such track.
    MediaReader(const std::filesystem::path& file, Track track);

    Millis duration() const;

    /// Valid until the next call. Null at the end, or where the rest is too damaged to read.
    const AVFrame* nextFrame();
    /// When a frame is due, from the track's start.
    Millis timeOf(const AVFrame& frame) const;

private:
    struct Closer {
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* decoder) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    void feedDecoder();

    std::unique_ptr<AVFormatContext, Closer> _file;
    std::unique_ptr<AVCodecContext, Closer> _decoder;
    std::unique_ptr<AVPacket, Closer> _packet;
    std::unique_ptr<AVFrame, Closer> _frame;
    int _track = -1;
};

} // namespace zanderly::platform
