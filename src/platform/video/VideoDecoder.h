#pragma once

#include "platform/image/Bitmap.h"
#include "platform/media/MediaReader.h"

#include <optional>

struct SwsContext;

namespace zanderly::platform {

/// One picture of a video, and when it is due.
struct VideoFrame {
    Bitmap picture;
    Millis time = 0;
};

/// Turns a video file into bitmaps. Any one thread at a time may use it.
class VideoDecoder {
public:
    /// Throws `DecodeError` if the file is no video.
    explicit VideoDecoder(const std::filesystem::path& file);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    Millis duration() const { return _duration; }
    /// The next picture that is due no earlier than that; none at the end.
    std::optional<VideoFrame> next(Millis notBefore);

private:
    Bitmap toBitmap(const AVFrame& frame);

    MediaReader _reader;
    Millis _duration;
    SwsContext* _scaler = nullptr;
};

} // namespace zanderly::platform
