#pragma once

#include "gui/GUIContainer.h"
#include "gui/images/GUIImageCrop.h"

namespace zanderly::gui {

class GUITexture;

/// Shows one picture, which `GUIAssets` puts in. It can be centred, turned, cropped, faded by corner and greyed.
class GUIImage : public GUIContainer {
public:
    /// The picture's top left corner, seen from the origin. Centring overwrites it.
    double offsetX = 0;
    double offsetY = 0;
    /// The picture's size in units; NaN until there is one.
    double originalImageWidth = kNaN;
    double originalImageHeight = kNaN;

    /// After each picture that is put in.
    Signal<> imageCreated;

    /// Only with `allowVerticesAlpha` does the image fade. The material chosen for the first picture is kept.
    void setTexture(GUITexture& texture, const Region& region, bool allowVerticesAlpha = false);
    /// The renderer's quad: empty until the first picture, and a new one for each.
    const Ref<vexlin::Image>& image() const { return _image; }

    /// Of the picture alone; none without one.
    std::optional<Rect> getBounds() const override;

    bool center() const { return _center; }
    void setCenter(bool center);

    /// In degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    /// In shares of the picture's size, from the origin. It takes effect at the next change of shape.
    void setRotationOrigin(double x, double y) { _rotationOrigin = {x, y}; }

    void setCropMethod(CropMethod method) { _crop.setCropMethod(method); }
    // Keep a share of at most 1, or that many units.
    void cropWidth(double fill);
    void cropHeight(double fill);
    void cropWidthTo(double units) { cropWidth(units / originalImageWidth); }
    void cropHeightTo(double units) { cropHeight(units / originalImageHeight); }
    /// Keeps a wedge of 0 to 90 degrees.
    void cropAngle(double degrees);
    void resetCropping();

    void setVerticesAlpha(double topLeft, double bottomLeft, double bottomRight, double topRight);
    /// Makes the touch area reach that many units beyond the picture.
    void extendHitmask(double thickness);

    void grayOut(double contrast = 0.7, double brightness = 0.15);
    void clearGrayOut();
    /// Draws the picture with another material, such as a flat colour in its shape.
    void useMaterial(vexlin::Material& material);

    void dispose() override;

private:
    Size pictureSize() const { return {originalImageWidth, originalImageHeight}; }
    vexlin::Material& defaultMaterial() const;
    void leaveTexture();
    void updateCrop();
    void updateShape();
    void applyVerticesAlpha();
    void applyHitmask();

    Ref<vexlin::Image> _image;
    Ref<GUITexture> _texture;
    Ref<vexlin::Material> _material;
    Region _region;
    GUIImageCrop _crop;
    Point _rotationOrigin;
    double _rotation = 0;
    double _hitmaskThickness = 0;
    std::array<double, 4> _verticesAlpha{1, 1, 1, 1};
    bool _center = false;
    bool _allowVerticesAlpha = false;
};

} // namespace zanderly::gui
