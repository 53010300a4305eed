/*
 * Opens a media file through FFmpeg and decodes one of its tracks a frame at a time. The
 * constructor sets up file, stream and decoder in that order and throws if a step fails, so the
 * other methods can count on all of them. nextFrame then pulls frames out and has feedDecoder push
 * packets in when the decoder runs dry; both reuse one packet and one frame.
 */
#include "platform/media/MediaReader.h"

#include "base/Errors.h"
#include "platform/image/Bitmap.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <mutex>

namespace zanderly::platform {
namespace {

constexpr AVRational kMillisecond{1, 1000};

AVFormatContext* open(const std::filesystem::path& path) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    // A file must not be able to name other files or addresses, as playlists do.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "wav,ogg,mp3,mp4", 0);
    AVFormatContext* file = nullptr;
    // The prefix keeps a name with a colon from being taken for a protocol. On failure the pointer
    // stays null, which the constructor checks.
    avformat_open_input(&file, ("file:" + path.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    return file;
}

} // namespace

MediaReader::MediaReader(const std::filesystem::path& file, Track track)
    : _file(open(file)), _packet(av_packet_alloc()), _frame(av_frame_alloc()) {
    const auto require = [&file](bool holds) {
        if (!holds)
            throw DecodeError(file.filename().string() + " cannot be played");
    };
    require(_file && _packet && _frame && avformat_find_stream_info(_file.get(), nullptr) >= 0);

    const AVCodec* codec = nullptr;
    const AVMediaType type = track == Track::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    _track = av_find_best_stream(_file.get(), type, -1, -1, &codec, 0);
    require(_track >= 0);

    _decoder.reset(avcodec_alloc_context3(codec));
    require(_decoder && avcodec_parameters_to_context(_decoder.get(), _file->streams[_track]->codecpar) >= 0);
    // Set before opening, so that a picture too large for a Bitmap is refused by the decoder.
    _decoder->max_pixels = std::int64_t{Bitmap::kMaxSide} * Bitmap::kMaxSide;
    require(avcodec_open2(_decoder.get(), codec, nullptr) >= 0);
}

Millis MediaReader::duration() const {
    // An unknown duration is a negative marker and gives 0; 2,500,000 microseconds give 2500.
    return _file->duration > 0 ? av_rescale_q(_file->duration, {1, AV_TIME_BASE}, kMillisecond) : 0;
}

const AVFrame* MediaReader::nextFrame() {
    int status = 0;
    // One packet may yield no frame or several, so packets go in only while the decoder asks for
    // more.
    while ((status = avcodec_receive_frame(_decoder.get(), _frame.get())) == AVERROR(EAGAIN))
        feedDecoder();
    return status == 0 ? _frame.get() : nullptr;
}

void MediaReader::feedDecoder() {
    if (av_read_frame(_file.get(), _packet.get()) < 0) {
        avcodec_send_packet(_decoder.get(), nullptr); // It gives up the frames that it still holds, and ends.
        return;
    }
    if (_packet->stream_index == _track)
        avcodec_send_packet(_decoder.get(), _packet.get());
    av_packet_unref(_packet.get());
}

Millis MediaReader::timeOf(const AVFrame& frame) const {
    const AVStream& stream = *_file->streams[_track];
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE)
        return 0;
    const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // With a time base of 1/1000, a stamp of 1500 and a start of 500 give 1000.
    return av_rescale_q(av_sat_sub64(frame.best_effort_timestamp, start), stream.time_base, kMillisecond);
}

void MediaReader::Closer::operator()(AVFormatContext* file) const {
    avformat_close_input(&file);
}

void MediaReader::Closer::operator()(AVCodecContext* decoder) const {
    avcodec_free_context(&decoder);
}

void MediaReader::Closer::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void MediaReader::Closer::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

} // namespace zanderly::platform
