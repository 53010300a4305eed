#pragma once

#include "vexlin/textures/TextureResource.h"

namespace zanderly::platform {
class Bitmap;
class VideoSource;
} // namespace zanderly::platform

namespace zanderly::vexlin {

/// A texture that shows a video as it plays. It counts as uploaded, and has the video's size, from the first picture.
class VideoTextureResource : public TextureResource {
public:
    VideoTextureResource(Device& device, std::uint32_t id) : TextureResource(device, id, false) {}

    void loadFromStream(platform::VideoSource& stream);

    void dispose() override;

private:
    void detachStream();
    void showFrame(const platform::Bitmap& frame);

    Ref<platform::VideoSource> _stream;
};

} // namespace zanderly::vexlin
