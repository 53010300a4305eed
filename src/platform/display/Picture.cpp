/*
 * Shows a bitmap at a chosen detail and loads it through the workers. A version number ties each
 * outcome to its request, so a newer load or a bitmap set meanwhile makes the older outcome, good
 * or bad, go unheard.
 */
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

void Picture::setBitmap(Bitmap bitmap, double detail) {
    // A load's own success comes through here too, after its version has been checked.
    ++_version;
    _bitmap = std::move(bitmap);
    _detail = detail;
    invalidate();
}

Rect Picture::contentBounds() const {
    // At detail 0.5, 200 pixels span 400 units.
    return {0, 0, _bitmap.width() / _detail, _bitmap.height() / _detail};
}

void Picture::drawContent(Canvas& canvas) const {
    if (_detail == 1)
        return canvas.drawBitmap(_bitmap);
    canvas.transformed(Matrix().scale(1 / _detail, 1 / _detail),
                       [this](Canvas& scaled) { scaled.drawBitmap(_bitmap); });
}

} // namespace zanderly::platform
