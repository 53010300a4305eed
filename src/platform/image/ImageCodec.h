#pragma once

#include "base/Bytes.h"
#include "platform/image/Bitmap.h"

namespace zanderly::platform {

/// Decodes a PNG or JPEG file; any thread may. Throws `DecodeError` if it is neither, damaged or too large.
Bitmap decodeImage(ByteView file);
/// The same for a picture from a stranger, with a lower limit on its sides.
Bitmap decodeBoundedImage(ByteView file, int maxSide);

Bytes encodePng(const Bitmap& bitmap);

} // namespace zanderly::platform
