/*
 * Replaces a texture with the contents of a container file: check the file, release the old
 * texture, upload, and report the end from a later turn of the loop.
 */
#include "vexlin/textures/CompressedTextureResource.h"

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/TextureContainer.h"
#include "vexlin/Device.h"

namespace zanderly::vexlin {

void CompressedTextureResource::loadFromByteArray(ByteView file) {
    requireNotLoading();
    platform::TextureContainer::parse(file); // Refuses a bad file while the old texture still stands.
    // A report still pending belongs to the upload that is being replaced.
    platform::loop().cancel(_report);
    // A deferred release runs the upload after this call, when the caller's bytes may be gone, so
    // it needs its own copy.
    if (isReleaseDeferred())
        releaseThen([this, copy = Bytes(file.begin(), file.end())] { upload(copy); });
    else
        releaseThen([this, file] { upload(file); });
}

void CompressedTextureResource::dispose() {
    platform::loop().cancel(_report);
    TextureResource::dispose();
}

void CompressedTextureResource::upload(ByteView file) {
    const auto container = platform::TextureContainer::parse(file);
    setSize(container.width, container.height);
    if (!device().isContextValid())
        return;
    const Ref<platform::GpuContext> context = device().context();
    setTexture(context->createTexture());
    texture()->upload(container);
    _report = platform::loop().post(this, [this, context] {
        if (context->isValid())
            finishUpload();
    });
}

} // namespace zanderly::vexlin
