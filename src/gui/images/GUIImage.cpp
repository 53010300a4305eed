/*
 * Draws one region of a texture as a quad, with cropping, rotation, centring, corner alpha, a
 * hitmask and a grey material. The setters store their value and apply it if a quad exists, so
 * they may be called before `setTexture`, which makes a new quad and applies what was stored.
 * Cropping passes through `updateCrop` to `updateShape`, because it changes both the texture
 * coordinates and the outline. The image is registered as a user of its texture until it takes
 * another or is disposed.
 */
#include "gui/images/GUIImage.h"

#include "gui/ToolkitContext.h"
#include "gui/atlas/GUITexture.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"

#include <cmath>
#include <stdexcept>

namespace zanderly::gui {
namespace {

constexpr double kWidestWedge = 90;

void requireAtMostWhole(double fill) {
    if (fill > 1)
        throw std::invalid_argument("Cropped size has to be smaller than original image's size");
}

} // namespace

void GUIImage::setTexture(GUITexture& texture, const Region& region, bool allowVerticesAlpha) {
    _allowVerticesAlpha = allowVerticesAlpha;
    _region = region;
    // Setting the same texture again does not withdraw this user in between, so the texture cannot
    // run out of users on the way.
    if (_texture != &texture)
        leaveTexture();
    if (const Ref<vexlin::Image> old = std::exchange(_image, nullptr))
        node().removeRenderable(*old);
    // A disposed image gets no new quad and does not become a user, as nothing would withdraw it
    // afterwards.
    if (disposed())
        return;

    _texture = texture;
    texture.addUser(*this);
    // A material chosen earlier stays, so an image that was greyed out remains grey with its next
    // picture.
    if (!_material)
        _material = defaultMaterial();
    _image = make<vexlin::Image>(*_material);
    _image->setTextureResource(texture.getTextureResource());
    // The new quad knows nothing of earlier settings, so they are applied before it joins the
    // node.
    updateCrop();
    applyVerticesAlpha();
    applyHitmask();
    node().addRenderable(*_image);
    // Comes last, so listeners find a complete image. They may dispose it, which is why callers
    // check `disposed` after `setTexture`.
    imageCreated.dispatch();
}

std::optional<Rect> GUIImage::getBounds() const {
    if (!_image)
        return std::nullopt;
    // While the derived scale is NaN, the image's own scale stands in for it.
    const bool drawn = !std::isnan(derivedScaleX());
    const Point scale = drawn ? Point{derivedScaleX(), derivedScaleY()} : Point{scaleX(), scaleY()};
    const double w = roundHalfUp(_image->width() * scale.x);
    const double h = roundHalfUp(_image->height() * scale.y);
    // A mirrored image still gets a positive size. With a derived x of 200, an offset of -50, a
    // width of 100 and a scale of -1, the left edge is 250 - 100 = 150 and the width 100.
    return Rect{std::floor(derivedX() + offsetX * scale.x) + std::min(w, 0.0),
                std::floor(derivedY() + offsetY * scale.y) + std::min(h, 0.0), std::abs(w), std::abs(h)};
}

void GUIImage::setCenter(bool center) {
    _center = center;
    updateShape();
}

void GUIImage::setRotation(double degrees) {
    if (std::exchange(_rotation, degrees) != degrees)
        updateShape();
}

void GUIImage::cropWidth(double fill) {
    // Checked before the crop changes, so a refused value leaves the image as it was.
    requireAtMostWhole(fill);
    _crop.cropWidth(fill);
    updateCrop();
}

void GUIImage::cropHeight(double fill) {
    requireAtMostWhole(fill);
    _crop.cropHeight(fill);
    updateCrop();
}

void GUIImage::cropAngle(double degrees) {
    if (degrees < 0 || degrees > kWidestWedge)
        throw std::invalid_argument("Cropped angle has to be between 0 and 90");
    _crop.cropAngle(degrees);
    updateCrop();
}

void GUIImage::resetCropping() {
    _crop.resetCropping();
    updateCrop();
}

void GUIImage::setVerticesAlpha(double topLeft, double bottomLeft, double bottomRight, double topRight) {
    _verticesAlpha = {topLeft, bottomLeft, bottomRight, topRight};
    applyVerticesAlpha();
}

void GUIImage::extendHitmask(double thickness) {
    _hitmaskThickness = thickness;
    applyHitmask();
}

void GUIImage::grayOut(double contrast, double brightness) {
    // The choice follows the alpha flag of the latest `setTexture`; before the first one, the
    // flag's initial value decides.
    if (_allowVerticesAlpha)
        useMaterial(*make<vexlin::MaterialGrayifiedAlpha>(1, 1, 1, contrast, brightness));
    else
        useMaterial(*make<vexlin::MaterialGrayified>(1, 1, 1, contrast, brightness));
}

void GUIImage::clearGrayOut() {
    useMaterial(defaultMaterial());
}

void GUIImage::dispose() {
    GUIContainer::dispose();
    imageCreated.removeAll();
    // Withdraws this user, so the image no longer keeps the texture in use.
    leaveTexture();
}

vexlin::Material& GUIImage::defaultMaterial() const {
    const vexlin::MaterialManager& materials = ToolkitContext::installed()->device().materialMgr();
    return _allowVerticesAlpha ? materials.materialBasicAlphaDefault() : materials.materialBasicDefault();
}

void GUIImage::useMaterial(vexlin::Material& material) {
    _material = material;
    if (_image)
        _image->setMaterial(material);
}

void GUIImage::leaveTexture() {
    if (const Ref<GUITexture> old = std::exchange(_texture, nullptr))
        old->removeUser(*this);
}

void GUIImage::updateCrop() {
    if (_image)
        _image->setUVData(_crop.getUVs(_region, pictureSize()));
    updateShape();
}

void GUIImage::updateShape() {
    if (!_image)
        return;
    const Size size = pictureSize();
    if (_center) {
        // Centring replaces the offsets with whole units: a width of 101 gives -51. Turning it off
        // later leaves the last values in place.
        offsetX = -std::ceil(size.width / 2);
        offsetY = -std::ceil(size.height / 2);
    }
    const vexlin::Quad shape = _crop.getShapeVertices({offsetX, offsetY, size.width, size.height});
    // The rotation origin is a fraction of the picture's size: 0.5 on a width of 80 puts the pivot
    // at 40.
    const Point pivot{_rotationOrigin.x * size.width, _rotationOrigin.y * size.height};
    if (_rotation == 0)
        _image->setShapeVertices(shape);
    else
        _image->setShapeRotatedVertices(shape, toRadians(_rotation), -pivot);
}

void GUIImage::applyVerticesAlpha() {
    const auto [topLeft, bottomLeft, bottomRight, topRight] = _verticesAlpha;
    if (_image)
        _image->setVerticesAlpha(topLeft, bottomLeft, bottomRight, topRight);
}

void GUIImage::applyHitmask() {
    // Each quad has its own hitmask, so the stored thickness is set again whenever `setTexture`
    // makes a new one.
    if (_image)
        _image->getHitmask()->setThickness(_hitmaskThickness);
}

} // namespace zanderly::gui
