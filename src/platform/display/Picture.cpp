#include "platform/display/Picture.h"

#include "platform/Storage.h"
#include "platform/Workers.h"
#include "platform/image/Canvas.h"
#include "platform/image/ImageCodec.h"

namespace zanderly::platform {

void Picture::load(std::string path) {
    const unsigned version = ++_version;
    workers().run(
        this, [folder = package(), path = std::move(path)] { return decodeImage(folder.read(path)); },
        [this, version](Bitmap& decoded) {
            if (version != _version)
                return;
            setBitmap(std::move(decoded));
            loaded.dispatch();
        },
        [this, version](const std::string& reason) {
            if (version == _version)
                failed.dispatch(reason);
        });
}

void Picture::setBitmap(Bitmap bitmap) {
    ++_version;
    _bitmap = std::move(bitmap);
    invalidate();
}

Rect Picture::contentBounds() const {
    return {0, 0, static_cast<double>(_bitmap.width()), static_cast<double>(_bitmap.height())};
}

void Picture::drawContent(Canvas& canvas) const {
    canvas.drawBitmap(_bitmap);
}

} // namespace zanderly::platform
