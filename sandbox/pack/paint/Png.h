#pragma once

#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

/// A zlib stream that favours speed over size: the packer runs with every build.
Bytes deflateQuickly(ByteView bytes);

/// A PNG file, written several times faster than the libraries' own writers would.
Bytes encodePng(const Raster& raster);

} // namespace zanderly::pack
