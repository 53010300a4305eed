// The functions of the media libraries that the decoders call, each of which loads the libraries on its first call
// and then calls on into them. The program is not linked with the libraries, so these are the only definitions it
// has; they are hidden, so that the libraries' calls among themselves never come here.

#include "platform/media/MediaLibraries.h"

#include "base/Errors.h"
#include "platform/OperatingSystem.h"

#include <dlfcn.h>

#include <array>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define ZANDERLY_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif
#endif

#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace zanderly::platform {
namespace {

enum Library { kUtil, kCodec, kFormat, kResample, kScale, kLibraryCount };

/// In the order in which they depend on each other, with the versions whose headers the decoders were built with.
/// Plain constants, so that a load still under way on its thread as the program ends never reads a freed name.
constexpr std::array<const char*, kLibraryCount> kFiles = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

class Libraries {
public:
    /// Throws `DecodeError` where one is missing; a later call tries again.
    static const Libraries& loaded() {
        static std::once_flag once;
        static Libraries libraries;
        std::call_once(once, [] { libraries.load(); });
        return libraries;
    }

    void* find(Library library, const char* name) const {
        void* const function = dlsym(_handles[library], name);
        if (!function)
            throw DecodeError(std::string(kFiles[library]) + " lacks " + name + ", which sounds and videos need");
        return function;
    }

private:
    void load() {
#ifdef ZANDERLY_LEAK_CHECKED
        // What the libraries and those they pull in allocate as they load stays theirs until the process ends, and
        // one of them keeps it where the leak checker cannot follow when the process ends while they still load.
        const __lsan::ScopedDisabler theirsForGood;
#endif
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            if (!_handles[i])
                _handles[i] = dlopen(kFiles[i], RTLD_LAZY | RTLD_LOCAL);
            if (!_handles[i]) {
                const char* const reason = dlerror();
                throw DecodeError("Sounds and videos cannot be played: " + std::string(reason ? reason : kFiles[i]));
            }
        }
    }

    std::array<void*, kLibraryCount> _handles{};
};

template <class Function>
Function* find(Library library, const char* name) {
    return reinterpret_cast<Function*>(Libraries::loaded().find(library, name));
}

} // namespace

namespace {

/// Joined as the program ends, so that it never ends while a library is half loaded: a game that gives up at once
/// waits the few milliseconds that the loading has left.
class Preloader {
public:
    Preloader()
        : _thread([] {
              try {
                  Libraries::loaded();
              } catch (const DecodeError&) {
                  // The first decoder to need them says so.
              }
          }) {}
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;
    ~Preloader() { _thread.join(); }

private:
    std::thread _thread;
};

} // namespace

void preloadMediaLibraries() {
    try {
        static const Preloader preloader;
    } catch (const std::system_error& error) {
        trace(std::string("The media libraries load on their first use, with no thread to load them before: ") +
              error.what());
    }
}

} // namespace zanderly::platform

// Each resolves the function of its own name once, in the library named.
#define ZANDERLY_MEDIA_CALL(library, name, ...)                                                                        \
    static const auto real = zanderly::platform::find<decltype(name)>(zanderly::platform::library, #name);             \
    return real(__VA_ARGS__)

using namespace zanderly::platform;

extern "C" {

void av_log_set_level(int level) {
    ZANDERLY_MEDIA_CALL(kUtil, av_log_set_level, level);
}
int av_dict_set(AVDictionary** options, const char* key, const char* value, int flags) {
    ZANDERLY_MEDIA_CALL(kUtil, av_dict_set, options, key, value, flags);
}
void av_dict_free(AVDictionary** options) {
    ZANDERLY_MEDIA_CALL(kUtil, av_dict_free, options);
}
AVFrame* av_frame_alloc() {
    ZANDERLY_MEDIA_CALL(kUtil, av_frame_alloc);
}
AVFrame* av_frame_clone(const AVFrame* frame) {
    ZANDERLY_MEDIA_CALL(kUtil, av_frame_clone, frame);
}
void av_frame_free(AVFrame** frame) {
    ZANDERLY_MEDIA_CALL(kUtil, av_frame_free, frame);
}
void av_frame_unref(AVFrame* frame) {
    ZANDERLY_MEDIA_CALL(kUtil, av_frame_unref, frame);
}
void av_channel_layout_default(AVChannelLayout* layout, int channels) {
    ZANDERLY_MEDIA_CALL(kUtil, av_channel_layout_default, layout, channels);
}
int64_t av_rescale_q(int64_t value, AVRational from, AVRational to) {
    ZANDERLY_MEDIA_CALL(kUtil, av_rescale_q, value, from, to);
}

AVPacket* av_packet_alloc() {
    ZANDERLY_MEDIA_CALL(kCodec, av_packet_alloc);
}
void av_packet_free(AVPacket** packet) {
    ZANDERLY_MEDIA_CALL(kCodec, av_packet_free, packet);
}
void av_packet_unref(AVPacket* packet) {
    ZANDERLY_MEDIA_CALL(kCodec, av_packet_unref, packet);
}
AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
    ZANDERLY_MEDIA_CALL(kCodec, avcodec_alloc_context3, codec);
}
void avcodec_free_context(AVCodecContext** decoder) {
    ZANDERLY_MEDIA_CALL(kCodec, avcodec_free_context, decoder);
}
int avcodec_open2(AVCodecContext* decoder, const AVCodec* codec, AVDictionary** options) {
    ZANDERLY_MEDIA_CALL(kCodec, avcodec_open2, decoder, codec, options);
}
int avcodec_parameters_to_context(AVCodecContext* decoder, const AVCodecParameters* parameters) {
    ZANDERLY_MEDIA_CALL(kCodec, avcodec_parameters_to_context, decoder, parameters);
}
int avcodec_send_packet(AVCodecContext* decoder, const AVPacket* packet) {
    ZANDERLY_MEDIA_CALL(kCodec, avcodec_send_packet, decoder, packet);
}
int avcodec_receive_frame(AVCodecContext* decoder, AVFrame* frame) {
    ZANDERLY_MEDIA_CALL(kCodec, avcodec_receive_frame, decoder, frame);
}

int avformat_open_input(AVFormatContext** file, const char* url, const AVInputFormat* format, AVDictionary** options) {
    ZANDERLY_MEDIA_CALL(kFormat, avformat_open_input, file, url, format, options);
}
void avformat_close_input(AVFormatContext** file) {
    ZANDERLY_MEDIA_CALL(kFormat, avformat_close_input, file);
}
int avformat_find_stream_info(AVFormatContext* file, AVDictionary** options) {
    ZANDERLY_MEDIA_CALL(kFormat, avformat_find_stream_info, file, options);
}
int av_find_best_stream(AVFormatContext* file, enum AVMediaType type, int wanted, int related, const AVCodec** decoder,
                        int flags) {
    ZANDERLY_MEDIA_CALL(kFormat, av_find_best_stream, file, type, wanted, related, decoder, flags);
}
int av_read_frame(AVFormatContext* file, AVPacket* packet) {
    ZANDERLY_MEDIA_CALL(kFormat, av_read_frame, file, packet);
}

SwrContext* swr_alloc() {
    ZANDERLY_MEDIA_CALL(kResample, swr_alloc);
}
void swr_free(SwrContext** resampler) {
    ZANDERLY_MEDIA_CALL(kResample, swr_free, resampler);
}
int swr_convert_frame(SwrContext* resampler, AVFrame* output, const AVFrame* input) {
    ZANDERLY_MEDIA_CALL(kResample, swr_convert_frame, resampler, output, input);
}

SwsContext* sws_getCachedContext(SwsContext* scaler, int width, int height, enum AVPixelFormat format, int toWidth,
                                 int toHeight, enum AVPixelFormat toFormat, int flags, SwsFilter* sourceFilter,
                                 SwsFilter* targetFilter, const double* parameters) {
    ZANDERLY_MEDIA_CALL(kScale, sws_getCachedContext, scaler, width, height, format, toWidth, toHeight, toFormat, flags,
                        sourceFilter, targetFilter, parameters);
}
void sws_freeContext(SwsContext* scaler) {
    ZANDERLY_MEDIA_CALL(kScale, sws_freeContext, scaler);
}
int sws_scale(SwsContext* scaler, const uint8_t* const source[], const int sourceStride[], int sourceSliceY,
              int sourceSliceHeight, uint8_t* const target[], const int targetStride[]) {
    ZANDERLY_MEDIA_CALL(kScale, sws_scale, scaler, source, sourceStride, sourceSliceY, sourceSliceHeight, target,
                        targetStride);
}

} // extern "C"

#pragma GCC visibility pop
