/*
 * Holds the state that the kinds of texture share, and runs disposals and replacing uploads
 * through `releaseThen`, which frees the old GPU texture before the next step.
 */
#include "vexlin/textures/TextureResource.h"

#include "platform/gpu/GpuContext.h"
#include "vexlin/Device.h"

#include <stdexcept>

namespace zanderly::vexlin {

TextureResource::TextureResource(Device& device, std::uint32_t id, bool canRepeat)
    : _device(device), _id(id), _canRepeat(canRepeat) {}

void TextureResource::dispose() {
    _isLoading = false;
    // The step does nothing but must not be empty, since `release` takes an empty one as no order
    // at all.
    releaseThen([] {});
}

void TextureResource::requireNotLoading() const {
    if (_isLoading)
        throw std::logic_error("Trying to upload source to texture being loaded.");
}

bool TextureResource::isReleaseDeferred() const {
    return _texture && _device && !_device->isAppActivated();
}

// The latest step replaces a waiting one: after a disposal and then an upload while inactive,
// activation releases once and runs only the upload. A step already waiting means the listener is
// in place, so no second one is added.
void TextureResource::releaseThen(std::function<void()> next) {
    const bool isWaiting = static_cast<bool>(std::exchange(_afterRelease, std::move(next)));
    if (!isReleaseDeferred())
        release();
    else if (!isWaiting)
        _device->addSingleTimeListener(events::kActivate, this,
                                       [self = Ref<TextureResource>(this)] { self->release(); });
}

void TextureResource::release() {
    const auto next = std::exchange(_afterRelease, nullptr);
    if (!next)
        return;
    if (_texture) {
        _texture->dispose();
        resetToFallback();
        dispatch(events::kTextureDisposed);
    }
    next();
}

void TextureResource::resetToFallback() {
    _texture.reset();
    _isLoaded = false;
    setSize(kFallbackSize, kFallbackSize);
}

void TextureResource::setSize(int width, int height) {
    _width = width;
    _height = height;
}

void TextureResource::finishUpload() {
    _isLoaded = true;
    dispatch(events::kTextureUploaded);
}

} // namespace zanderly::vexlin
