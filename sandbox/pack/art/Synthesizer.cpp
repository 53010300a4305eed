/*
 * Turns a sound's recipe into a mono 16-bit WAV. The recipe is itself a track and may list more;
 * all of them add their notes into one buffer of samples. Echo comes next, then the folding of a
 * loop, so that the echoes' tails are folded in too. Scaling to the peak comes last, so that
 * volumes count only in relation to each other.
 */
#include "sandbox/pack/art/Synthesizer.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/pack/paint/Formula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>

namespace zanderly::pack {

namespace {

constexpr int kSampleRate = 22050;
constexpr std::string_view kTrackFields = "voice notes step start volume slide";
/// Three repeats, each later and fainter.
constexpr double kEchoDelays[] = {0.13, 0.29, 0.47};

using Samples = std::vector<double>;

/// An instrument. Times are in seconds.
struct Voice {
    std::string_view name;
    /// The strengths of the first harmonics; with none, the voice is noise that is dulled above the note's pitch.
    std::array<double, 4> harmonics;
    double attack;
    /// How fast the note dies while it is held, and how long it takes to end afterwards.
    double decay;
    // A note sounds this much longer than it is held, over the start of the next.
    double release;
};

// The first entry is the voice of a track that names none. A first harmonic of 0 marks a voice as
// noise.
constexpr Voice kVoices[] = {
    {"bell", {1, 0.25, 0.05, 0.12}, 0.003, 5, 0.6}, {"pluck", {1, 0.45, 0.2, 0.08}, 0.004, 4, 0.25},
    {"marimba", {1, 0, 0, 0.2}, 0.003, 9, 0.25},    {"flute", {1, 0.18, 0.06, 0}, 0.05, 0.6, 0.15},
    {"pad", {1, 0.25, 0.1, 0}, 0.5, 0.2, 0.8},      {"drop", {1, 0, 0, 0}, 0.006, 12, 0.04},
    {"noise", {0, 0, 0, 0}, 0.002, 22, 0.06},       {"wind", {0, 0, 0, 0}, 0.8, 0, 0.8},
};

std::size_t samplesIn(double seconds) {
    return toUint32(seconds * kSampleRate);
}

/// The pitch of a note such as "A4", "F#5" or "Bb3"; NaN for anything else.
double frequencyOf(std::string_view note) {
    // The index in this string is the number of semitones above C: D is at 2, F at 5 and A at 9.
    const std::size_t letter =
        note.size() < 2 ? std::string_view::npos : std::string_view("C D EF G A B").find(note[0]);
    if (letter == std::string_view::npos)
        return kNaN;
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const double octave = parseNumber(note.substr(accidental ? 2 : 1));
    // Counts from A4 at 440 Hz. "F#5" is one octave up and 3 semitones down, 440 * 2^0.75, or
    // about 740 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<double>(letter) + accidental - 9) / 12);
}

/// One line of notes for one voice.
class Track {
public:
    // The track refers to the recipe without copying it, so the recipe must outlive it.
    explicit Track(const Node& recipe)
        : _recipe(recipe), _volume(Formula().number(recipe, "volume", 1)),
          _slide(Formula().number(recipe, "slide", 0)) {
        const Node* name = recipe.find("voice");
        _voice = name ? std::ranges::find(kVoices, name->scalar.text(), &Voice::name) : kVoices;
        if (_voice == std::end(kVoices))
            name->refuse(text::format("'{}' is not a voice", name->scalar));
    }

    /// Adds the notes to the samples, and answers the time at which the last one is let go.
    double play(Samples& samples, double usualStep) {
        const Node* notes = _recipe.find("notes");
        const double step = Formula().number(_recipe, "step", usualStep);
        double time = Formula().number(_recipe, "start", 0);
        std::istringstream words(notes ? notes->scalar.toText() : "");
        // Each word is a chord with an optional length in steps: "C4+E4:2" holds two notes for two
        // steps, and "-" is a rest.
        for (std::string word; words >> word;) {
            const std::vector<std::string> chordAndLength = text::split(word, ":");
            const double length = step * (chordAndLength.size() > 1 ? parseNumber(chordAndLength[1]) : 1);
            for (const std::string& note : text::split(chordAndLength[0], "+")) {
                // Written as a negation so that a length that is NaN is refused along with zero
                // and negative ones.
                if (!(length > 0) || (note != "-" && std::isnan(frequencyOf(note))))
                    notes->refuse(text::format("'{}' is not a note", word));
                if (note != "-")
                    playNote(samples, time, length, frequencyOf(note));
            }
            time += length;
        }
        // The release of the last note is not counted; this is the point where a loop starts over.
        return time;
    }

private:
    void playNote(Samples& samples, double start, double held, double frequency) {
        const double length = held + _voice->release;
        const std::size_t first = samplesIn(start);
        const std::size_t count = samplesIn(length);
        // Only ever grows, since chords and other tracks may already have written further on.
        samples.resize(std::max(samples.size(), first + count));
        // The slide is in semitones over the whole note, release included, spread evenly as a
        // ratio for each sample: 12 ends an octave higher.
        const double glide = std::exp2(_slide / 12 / static_cast<double>(count));
        // Strength falls by a factor of e in 1/decay seconds, 0.2 for the bell.
        const double dying = std::exp(-_voice->decay / kSampleRate);
        double stride = 2 * kPi * frequency / kSampleRate;
        double phase = 0;
        double strength = 1;
        // Phase is summed step by step, so that a sliding pitch bends the wave without a jump.
        for (std::size_t i = 0; i < count; ++i, phase += stride, stride *= glide, strength *= dying) {
            const double time = static_cast<double>(i) / kSampleRate;
            // The lowest of full level, the rise and the fall. The fall drops below 1 just when
            // the held time is over and reaches 0 at the end, which avoids clicks.
            const double envelope = std::min({1.0, time / _voice->attack, (length - time) / _voice->release});
            const double wave = _voice->harmonics[0] > 0 ? tone(phase, strength) : noise(stride);
            samples[first + i] += _volume * envelope * strength * wave;
        }
    }

    /// The higher harmonics die sooner, as they do in a struck or plucked thing.
    double tone(double phase, double brightness) const {
        // Each further harmonic follows from the two before it, sin((n+1)x) = 2 cos(x) sin(nx) -
        // sin((n-1)x), so that one sine and one cosine do for all four. The caller multiplies by
        // strength again, so the upper ones fade with its square.
        const double sine = std::sin(phase);
        const double twiceCosine = 2 * std::cos(phase);
        const double second = twiceCosine * sine;
        const double third = twiceCosine * second - sine;
        const double fourth = twiceCosine * third - second;
        const auto& [one, two, three, four] = _voice->harmonics;
        return one * sine + brightness * (two * second + three * third + four * fourth);
    }

    // A low-pass filter whose openness is the note's stride, up to 1: lower notes let less change
    // through. Dividing by the root makes up for the loudness that this takes away.
    double noise(double stride) {
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        const double openness = std::min(1.0, stride);
        _dulled += (white - _dulled) * openness;
        return _dulled / std::sqrt(openness);
    }

    const Node& _recipe;
    const Voice* _voice;
    double _volume;
    double _slide;
    // Keeps its default seed, so that the same recipe gives the same noise on each run.
    std::minstd_rand _random;
    double _dulled = 0;
};

void addEcho(Samples& samples, double strength) {
    // Echoes are made from this copy, so that they do not echo in turn. A strength of 0.4 gives
    // repeats at 0.4, 0.22 and 0.121.
    const Samples dry = samples;
    for (double share = strength; const double delay : kEchoDelays) {
        const std::size_t offset = samplesIn(delay);
        samples.resize(dry.size() + offset);
        for (std::size_t i = 0; i < dry.size(); ++i)
            samples[i + offset] += dry[i] * share;
        share *= 0.55;
    }
}

/// Lets what rings on past the end sound at the beginning, so that repeats join without a seam.
void wrapAround(Samples& samples, std::size_t length) {
    // The remainder folds a tail longer than the loop round as often as needed. The length must
    // not be 0.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    // Also pads with silence when the track ends in rests.
    samples.resize(length);
}

Bytes encodeWav(const Samples& samples, double peak) {
    Bytes file;
    const auto tag = [&file](std::string_view letters) { file.insert(file.end(), letters.begin(), letters.end()); };
    const auto number = [&file](std::size_t value, int size) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < size; ++i)
            file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    constexpr int kSampleSize = 2;
    // The bytes between the size field and the samples: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's head.
    constexpr int kHeaderRest = 36;
    tag("RIFF");
    number(kHeaderRest + samples.size() * kSampleSize, 4);
    tag("WAVEfmt ");
    number(16, 4); // the size of the format's description
    number(1, 2);  // plain samples
    number(1, 2);  // one channel
    number(kSampleRate, 4);
    number(kSampleRate * kSampleSize, 4);
    number(kSampleSize, 2);
    number(8 * kSampleSize, 2);
    tag("data");
    number(samples.size() * kSampleSize, 4);

    const double loudest = std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
    // The loudest sample lands on the peak: 0.6 puts it near 19660 of 32767.
    for (const double sample : samples)
        number(toUint32(sample / loudest * peak * INT16_MAX), kSampleSize);
    return file;
}

} // namespace

Bytes synthesize(const Node& recipe) {
    allowFields(recipe, text::format("{} tracks echo loop peak", kTrackFields));
    const double step = Formula().number(recipe, "step", 0.1);
    Samples samples;
    // The recipe's own step is also the usual one for its tracks.
    double end = Track(recipe).play(samples, step);
    if (const Node* tracks = recipe.find("tracks")) {
        for (const Node& track : tracks->children) {
            allowFields(track, kTrackFields);
            end = std::max(end, Track(track).play(samples, step));
        }
    }
    // Later steps rely on both checks: finding the loudest needs a sample, and folding needs a
    // length above 0.
    if (samples.empty() || samplesIn(end) == 0)
        recipe.refuse("a sound needs a note");
    if (const double echo = Formula().number(recipe, "echo", 0); echo > 0)
        addEcho(samples, echo);
    if (const Node* loop = recipe.find("loop"); loop && loop->scalar.truthy())
        wrapAround(samples, samplesIn(end));
    return encodeWav(samples, std::clamp(Formula().number(recipe, "peak", 0.6), 0.0, 1.0));
}

} // namespace zanderly::pack
