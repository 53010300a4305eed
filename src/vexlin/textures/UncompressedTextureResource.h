#pragma once

#include "vexlin/textures/TextureResource.h"

namespace zanderly::platform {
class Bitmap;
}

namespace zanderly::vexlin {

/// A texture made from a bitmap. One that its owner makes directly is unknown to the texture manager, and must be
/// uploaded again by that owner after a context loss.
class UncompressedTextureResource : public TextureResource {
public:
    explicit UncompressedTextureResource(Device& device, std::uint32_t id = 0) : TextureResource(device, id, true) {}

    /// Uploads the pixels that the bitmap has now; it stays the caller's and may be reused at once.
    void loadFromBitmapData(const platform::Bitmap& bitmap);

private:
    void upload(const platform::Bitmap& bitmap);
};

} // namespace zanderly::vexlin
