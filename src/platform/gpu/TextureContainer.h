#pragma once

#include "base/Bytes.h"
#include "platform/gpu/GpuTypes.h"

namespace zanderly::platform {

/// A texture file in the GPU's own formats. After the signature and three bytes of length come a format code, the two
/// exponents of the size and a level count; the extended form has the byte 255 and five more before them. The texels or
/// S3TC blocks of the one level follow, premultiplied.
struct TextureContainer {
    static constexpr std::string_view kSignature = "ATF";
    static constexpr std::string_view kExtension = ".atf";

    /// Refers to the file's bytes. Throws `DecodeError` unless the header is sound and the data is all there.
    static TextureContainer parse(ByteView file);

    TextureFormat format;
    int width;
    int height;
    ByteView data;
};

} // namespace zanderly::platform
