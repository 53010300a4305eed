/*
 * Reads a texture file's header into a format and a size, and picks out the pixel data that
 * follows. Each check guards the reads after it, and a failed one ends in a `DecodeError`.
 */
#include "platform/gpu/TextureContainer.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "platform/image/Bitmap.h"

#include <bit>

namespace zanderly::platform {
namespace {

constexpr std::size_t kShortFieldsAt = 6;
constexpr std::size_t kExtendedFieldsAt = 12;
constexpr std::uint8_t kExtendedMark = 255;
constexpr std::size_t kNumFields = 4;
// Equals the exponent of the largest side only while that side is a power of two: 4096 would give
// 12.
constexpr int kMaxExponent = std::countr_zero(static_cast<unsigned>(Bitmap::kMaxSide));

constexpr TextureFormat kFormatsByCode[] = {TextureFormat::Bgra, TextureFormat::Bgra, TextureFormat::Dxt1,
                                            TextureFormat::Dxt1, TextureFormat::Dxt5, TextureFormat::Dxt5};

[[noreturn]] void refuse(std::string_view ending) {
    throw DecodeError(text::format("Invalid {}{}", TextureContainer::kSignature, ending));
}

std::size_t dataSize(TextureFormat format, std::size_t width, std::size_t height) {
    if (format == TextureFormat::Bgra)
        return width * height * 4;
    // Blocks span 4 by 4 pixels and partial ones count whole: 8 by 2 in Dxt5 is 2 blocks, 32
    // bytes.
    const std::size_t blocks = ((width + 3) / 4) * ((height + 3) / 4);
    return blocks * (format == TextureFormat::Dxt1 ? 8 : 16);
}

} // namespace

TextureContainer TextureContainer::parse(ByteView file) {
    if (!asText(file).starts_with(kSignature) || file.size() <= kShortFieldsAt)
        refuse(".");
    // The mark cannot be mistaken for a format code, as those end at 5.
    const std::size_t fieldsAt = file[kShortFieldsAt] == kExtendedMark ? kExtendedFieldsAt : kShortFieldsAt;
    if (file.size() < fieldsAt + kNumFields)
        refuse(".");

    const ByteView fields = file.subspan(fieldsAt, kNumFields);
    if (fields[0] >= std::size(kFormatsByCode))
        refuse(" format");
    // Must come before the shifts below, which a larger exponent could overflow.
    if (fields[1] > kMaxExponent || fields[2] > kMaxExponent)
        refuse(" size");

    TextureContainer container{kFormatsByCode[fields[0]], 1 << fields[1], 1 << fields[2]};
    const ByteView rest = file.subspan(fieldsAt + kNumFields);
    const std::size_t size = dataSize(container.format, container.width, container.height);
    // Surplus bytes are accepted and left out.
    if (rest.size() < size)
        refuse(" data");
    container.data = rest.first(size);
    return container;
}

} // namespace zanderly::platform
