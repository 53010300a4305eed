/*
 * Turns a bitmap into a GPU texture as soon as the previous texture may be released.
 */
#include "vexlin/textures/UncompressedTextureResource.h"

#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "vexlin/Device.h"

namespace zanderly::vexlin {

void UncompressedTextureResource::loadFromBitmapData(const platform::Bitmap& bitmap) {
    requireNotLoading();
    // A deferred upload runs after this call has returned and needs its own bitmap; an immediate
    // one can borrow the caller's.
    if (isReleaseDeferred())
        releaseThen([this, copy = bitmap] { upload(copy); });
    else
        releaseThen([this, &bitmap] { upload(bitmap); });
}

void UncompressedTextureResource::upload(const platform::Bitmap& bitmap) {
    setSize(bitmap.width(), bitmap.height());
    if (!device().isContextValid())
        return;
    setTexture(device().context().createTexture());
    texture()->upload(bitmap);
    finishUpload();
}

} // namespace zanderly::vexlin
