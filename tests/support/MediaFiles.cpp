/*
 * Builds small media files in memory by nesting strings from the inside out, so that the length of
 * each part is known when its header is written. WAV chunks carry little-endian sizes of their
 * content alone, while MP4 boxes carry big-endian sizes that include their header.
 */
#include "support/MediaFiles.h"

#include "platform/image/ImageCodec.h"

#include <algorithm>

namespace zanderly {
namespace {

// Writes the lowest byte first and drops whatever does not fit: 8000 is 0x1F40 and becomes 40 1F
// 00 00.
std::string littleEndian(std::uint64_t number, int numBytes = 4) {
    std::string bytes;
    for (int i = 0; i < numBytes; ++i)
        bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

std::string bigEndian(std::uint64_t number, int numBytes = 4) {
    std::string bytes = littleEndian(number, numBytes);
    std::ranges::reverse(bytes);
    return bytes;
}

std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

// RIFF wants chunks padded to an even length and nothing is padded here, so the content must have
// an even size.
std::string chunk(const std::string& type, const std::string& content) {
    return type + littleEndian(content.size()) + content;
}

// The size counts its own four bytes and the four of the type, so a content of 4 bytes gives 12.
std::string box(const std::string& type, const std::string& content) {
    return bigEndian(content.size() + 8) + type + content;
}

/// A box that lists a single entry.
std::string table(const std::string& type, const std::string& entry) {
    // The four zero bytes are the version and flags, and the 1 is the number of entries.
    return box(type, zeros(4) + bigEndian(1) + entry);
}

} // namespace

Bytes wavFile(platform::Millis length, std::int16_t level) {
    constexpr int kRate = 8000;
    std::string samples;
    // 250 ms make 2000 samples, which are 4000 bytes.
    for (platform::Millis i = 0; i < length * kRate / 1000; ++i)
        samples += littleEndian(static_cast<std::uint16_t>(level), 2);
    // In order: PCM, one channel, samples per second, bytes per second, bytes per sample frame,
    // bits per sample.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kRate) + littleEndian(kRate * 2) +
                               littleEndian(2, 2) + littleEndian(16, 2);
    return toBytes(chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}

Bytes mp4File(std::span<const std::uint32_t> colors, platform::Millis perPicture) {
    constexpr int kWidth = 16;
    constexpr int kHeight = 8;
    std::string pictures;
    std::string sizes;
    for (const std::uint32_t color : colors) {
        const Bytes png = platform::encodePng(platform::Bitmap(kWidth, kHeight, color));
        pictures += asText(png);
        sizes += bigEndian(png.size());
    }

    const std::string head = box("ftyp", "isom" + zeros(4));
    const std::string count = bigEndian(colors.size());
    // A timescale of 1000 makes every duration a count of milliseconds: three pictures of 40 ms
    // last 120.
    const std::string timing = zeros(12) + bigEndian(1000) + bigEndian(colors.size() * perPicture);
    const std::string codec = box("png ", zeros(24) + bigEndian(kWidth, 2) + bigEndian(kHeight, 2) + zeros(50));
    // All pictures form one chunk, and "stco" gives its place in the file: 16 bytes of `head` and
    // 8 of the "mdat" header make 24. This holds only while "mdat" directly follows `head`. The
    // zero sample size in "stsz" says that a list of single sizes follows.
    const std::string tables = table("stsd", codec) + table("stts", count + bigEndian(perPicture)) +
                               table("stsc", bigEndian(1) + count + bigEndian(1)) +
                               box("stsz", zeros(8) + count + sizes) + table("stco", bigEndian(head.size() + 8));
    const std::string media =
        box("mdhd", timing + zeros(4)) + box("hdlr", zeros(8) + "vide" + zeros(13)) + box("minf", box("stbl", tables));
    return toBytes(head + box("mdat", pictures) +
                   box("moov", box("mvhd", timing + zeros(80)) + box("trak", box("mdia", media))));
}

} // namespace zanderly
