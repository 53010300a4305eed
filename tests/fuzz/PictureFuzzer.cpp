#include "base/Errors.h"
#include "platform/image/ImageCodec.h"

#include <cstdlib>

using namespace zanderly;

namespace {

/// Larger sides only cost time: the limits on a picture's size are the decoder's own tests.
constexpr int kLargestSide = 512;

/// A picture holds its width times its height of pixels, each colour premultiplied, so no channel above its alpha.
bool isWhole(const platform::Bitmap& picture) {
    if (picture.pixels().size() !=
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()))
        return false;
    for (const std::uint32_t pixel : picture.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        if ((pixel >> 16 & 0xFF) > alpha || (pixel >> 8 & 0xFF) > alpha || (pixel & 0xFF) > alpha)
            return false;
    }
    return true;
}

} // namespace

// Pictures come from the package and from the network: any bytes are refused cleanly or give a whole picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        if (!isWhole(platform::decodeBoundedImage({data, size}, kLargestSide)))
            std::abort();
    } catch (const DecodeError&) {
        return 0;
    }
    return 0;
}
