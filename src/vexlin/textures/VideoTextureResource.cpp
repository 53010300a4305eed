/*
 * Feeds a video's pictures into one GPU texture, which the first picture creates and later ones
 * overwrite.
 */
#include "vexlin/textures/VideoTextureResource.h"

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/VideoSource.h"
#include "platform/image/Bitmap.h"
#include "vexlin/Device.h"

namespace zanderly::vexlin {

void VideoTextureResource::loadFromStream(platform::VideoSource& stream) {
    detachStream();
    _stream = stream;
    // Listening starts after the release, so no picture goes into the old texture.
    releaseThen([this] { _stream->frameReady.add(this, &VideoTextureResource::showFrame); });
}

void VideoTextureResource::dispose() {
    // Detached first, so that no picture creates a texture again after the release.
    detachStream();
    TextureResource::dispose();
}

void VideoTextureResource::detachStream() {
    if (const Ref<platform::VideoSource> stream = std::exchange(_stream, nullptr))
        stream->frameReady.removeOwner(this);
}

void VideoTextureResource::showFrame(const platform::Bitmap& frame) {
    if (!device().isContextValid())
        return;
    if (!texture())
        setTexture(device().context().createTexture());
    texture()->upload(frame);
    setSize(frame.width(), frame.height());
    // True for the first picture, and again after a context loss has cleared the flag.
    if (!isLoaded())
        finishUpload();
}

} // namespace zanderly::vexlin
