#include "platform/audio/Samples.h"

#include "base/Errors.h"
#include "platform/media/MediaReader.h"

#include <utility>

extern "C" {
#include <libswresample/swresample.h>
}

namespace zanderly::platform {
namespace {

constexpr std::size_t kMaxValues = std::size_t{30} * 60 * Samples::kRate * Samples::kChannels;

/// Brings frames of any rate, layout and type into the form of `Samples`.
class Converter {
public:
    Converter() = default;
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        av_frame_free(&_converted);
        swr_free(&_resampler);
    }

    /// Without a frame, appends what the resampler has held back. The first frame settles the channels.
    void append(const AVFrame* frame, Samples& samples) {
        if (frame && !std::exchange(_settled, true))
            samples.channels = frame->ch_layout.nb_channels == 1 ? 1 : Samples::kChannels;
        av_frame_unref(_converted);
        av_channel_layout_default(&_converted->ch_layout, samples.channels);
        _converted->sample_rate = Samples::kRate;
        _converted->format = AV_SAMPLE_FMT_S16;
        if (convert(frame) < 0 || samples.values.size() > kMaxValues)
            throw DecodeError("A sound is damaged or too long");
        const auto* first = reinterpret_cast<const std::int16_t*>(_converted->data[0]);
        samples.values.insert(samples.values.end(), first, first + _converted->nb_samples * samples.channels);
    }

private:
    int convert(const AVFrame* frame) {
        if (!frame || frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
            return swr_convert_frame(_resampler, _converted, frame);

        // Plain WAV files only count their channels, and the resampler wants them named.
        AVFrame* named = av_frame_clone(frame);
        av_channel_layout_default(&named->ch_layout, frame->ch_layout.nb_channels);
        const int status = swr_convert_frame(_resampler, _converted, named);
        av_frame_free(&named);
        return status;
    }

    SwrContext* _resampler = swr_alloc();
    bool _settled = false;
    AVFrame* _converted = av_frame_alloc();
};

} // namespace

Samples Samples::decode(const std::filesystem::path& file) {
    MediaReader reader(file, MediaReader::Track::Sound);
    Converter converter;
    Samples samples;
    while (const AVFrame* frame = reader.nextFrame())
        converter.append(frame, samples);
    converter.append(nullptr, samples);
    return samples;
}

} // namespace zanderly::platform
