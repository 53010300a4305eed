#pragma once

#include "base/Bytes.h"
#include "platform/image/Bitmap.h"

#include <optional>

namespace zanderly::platform {

/// Decodes a PNG of 8-bit red, green, blue and alpha, not interlaced, which is how the package's sheets are stored,
/// straight into premultiplied pixels, in the memory that it inflates into. Empty for a PNG of any other kind; throws
/// `DecodeError` for one that is damaged or cut short. The caller has checked its size.
std::optional<Bitmap> decodeRgbaPng(ByteView file);

} // namespace zanderly::platform
