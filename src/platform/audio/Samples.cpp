#include "platform/audio/Samples.h"

#include "base/Errors.h"
#include "platform/media/MediaReader.h"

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

    /// Without a frame, appends what the resampler has held back.
    void append(const AVFrame* frame, std::vector<std::int16_t>& values) {
        av_frame_unref(_converted);
        av_channel_layout_default(&_converted->ch_layout, Samples::kChannels);
        _converted->sample_rate = Samples::kRate;
        _converted->format = AV_SAMPLE_FMT_S16;
        if (convert(frame) < 0 || values.size() > kMaxValues)
            throw DecodeError("A sound is damaged or too long");
        const auto* first = reinterpret_cast<const std::int16_t*>(_converted->data[0]);
        values.insert(values.end(), first, first + _converted->nb_samples * Samples::kChannels);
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
    AVFrame* _converted = av_frame_alloc();
};

} // namespace

Samples Samples::decode(const std::filesystem::path& file) {
    MediaReader reader(file, MediaReader::Track::Sound);
    Converter converter;
    Samples samples;
    while (const AVFrame* frame = reader.nextFrame())
        converter.append(frame, samples.values);
    converter.append(nullptr, samples.values);
    return samples;
}

} // namespace zanderly::platform
