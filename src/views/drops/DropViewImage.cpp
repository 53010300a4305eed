/*
 * Shows a drop as one picture looked up by name. The scale and touch calls all go to the image
 * that addPicture() makes, so they need it to have run.
 */
#include "views/drops/DropViewImage.h"

#include "gui/Elements.h"

namespace zanderly::views {

void DropViewImage::addPicture(int maxSize) {
    _image = add(gui::icon(_imageName, true));
    // Shrinks by the longer side and never enlarges: 200 by 100 under a limit of 120 gets scale
    // 0.6. A limit of 0 means none.
    if (const double side = std::max(_image->originalImageWidth, _image->originalImageHeight);
        maxSize && side > maxSize)
        _image->setScale(maxSize / side);
}

void DropViewImage::callWhenReady(std::function<void()> callback) {
    // A name with no image calls back at once, so the caller is not left waiting.
    if (gui::GUIAssets::hasImage(_imageName))
        gui::GUIAssets::registerForUpload(_imageName, this, std::move(callback));
    else
        callback();
}

double DropViewImage::dropScaleX() const {
    return _image->scaleX();
}

double DropViewImage::dropScaleY() const {
    return _image->scaleY();
}

void DropViewImage::setDropScaleX(double scale) {
    _image->setScaleX(scale);
}

void DropViewImage::setDropScaleY(double scale) {
    _image->setScaleY(scale);
}

std::vector<Ref<vexlin::Node>> DropViewImage::touchNodes() const {
    return {_image->node()};
}

} // namespace zanderly::views
