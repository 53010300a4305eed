/*
 * Reads a video file picture by picture and converts each wanted one to an opaque bitmap of the
 * same size. `next` pulls frames from the reader until one is due, and only that one goes through
 * `toBitmap`, so a skipped picture costs no conversion. The scaler is kept from one picture to the
 * next and lives as long as the decoder.
 */
#include "platform/video/VideoDecoder.h"

#include "base/Errors.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace zanderly::platform {
namespace {

/// The scaler writes whole blocks of pixels, also at the end of a row.
constexpr int kRowPadding = 32;
constexpr std::uint32_t kOpaque = 0xFF000000;

} // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : _reader(file, MediaReader::Track::Pictures), _duration(_reader.duration()) {}

VideoDecoder::~VideoDecoder() {
    sws_freeContext(_scaler);
}

std::optional<VideoFrame> VideoDecoder::next(Millis notBefore) {
    while (const AVFrame* frame = _reader.nextFrame()) {
        if (const Millis time = _reader.timeOf(*frame); time >= notBefore)
            return VideoFrame{toBitmap(*frame), time};
    }
    return std::nullopt;
}

Bitmap VideoDecoder::toBitmap(const AVFrame& frame) {
    Bitmap picture(frame.width, frame.height);
    // The old scaler is reused if size and format are unchanged and otherwise freed and replaced,
    // so the result must go back into `_scaler`.
    _scaler =
        sws_getCachedContext(_scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
                             frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler)
        throw DecodeError("A video's pictures have an unknown format");

    // Leaves 33 to 64 spare pixels after each row: a width of 100 gives (3 + 2) * 32 = 160.
    const int rowLength = (frame.width / kRowPadding + 2) * kRowPadding;
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(rowLength) * frame.height);
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(padded.data())};
    const int strides[4] = {rowLength * static_cast<int>(sizeof(std::uint32_t))};
    sws_scale(_scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);

    // Copies each row without its padding and sets the alpha bits, so 0x00123456 becomes
    // 0xFF123456.
    for (int y = 0; y < frame.height; ++y) {
        std::ranges::transform(std::span(padded).subspan(y * rowLength, frame.width),
                               picture.pixels().subspan(y * frame.width).begin(),
                               [](std::uint32_t pixel) { return pixel | kOpaque; });
    }
    return picture;
}

} // namespace zanderly::platform
