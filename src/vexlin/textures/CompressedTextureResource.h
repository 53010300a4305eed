#pragma once

#include "base/Bytes.h"
#include "platform/Loop.h"
#include "vexlin/textures/TextureResource.h"

namespace zanderly::vexlin {

/// A texture made from a file in the GPU's own container. It reports its upload in a later turn.
class CompressedTextureResource : public TextureResource {
public:
    CompressedTextureResource(Device& device, std::uint32_t id) : TextureResource(device, id, true) {}

    /// The bytes stay the caller's. Throws `DecodeError`, and changes nothing, if they are no sound container.
    void loadFromByteArray(ByteView file);

    void dispose() override;

private:
    void upload(ByteView file);

    platform::CallId _report{};
};

} // namespace zanderly::vexlin
