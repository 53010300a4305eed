/*
 * Turns crop settings into the shares cut from a picture's edges, from which both the shape and
 * the UVs are built, so both follow the same cut. Rectangle cuts become shares at once, while a
 * wedge is worked out anew for each request because it needs the picture's size.
 */
#include "gui/images/GUIImageCrop.h"

#include "base/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace zanderly::gui {
namespace {

constexpr double kQuarterTurn = kPi / 2;

// The slanting edge meets the top or, from the corner's angle on, the right side. For 200 by 100
// that limit is about 63 degrees; at 45 it meets the top at 100, so `cut` is 0.5 and both right
// corners fall together there.
CropInfo clockwiseWedge(double angle, double w, double h) {
    if (angle >= std::atan(w / h))
        return {.rightBottom = std::tan(kQuarterTurn - angle) * w / h};
    const double cut = (w - std::tan(angle) * h) / w;
    return {.topRight = cut, .bottomRight = cut, .rightBottom = 1};
}

CropInfo counterClockwiseWedge(double angle, double w, double h) {
    if (angle >= std::atan(h / w))
        return {.topLeft = std::tan(kQuarterTurn - angle) * h / w};
    const double cut = (h - std::tan(angle) * w) / h;
    return {.topLeft = 1, .leftTop = cut, .rightTop = cut};
}

} // namespace

GUIImageCrop::Behaviour GUIImageCrop::behaviourOf(CropMethod method) {
    if (method == CropMethod::NO_CROP)
        return Behaviour::None;
    const bool isAngle = method == CropMethod::ANGLE_CROP_CW || method == CropMethod::ANGLE_CROP_CCW;
    return isAngle ? Behaviour::Angle : Behaviour::Rect;
}

void GUIImageCrop::setCropMethod(CropMethod method) {
    if (behaviourOf(method) != behaviourOf(_method))
        resetCropping();
    _method = method;
}

// With `NO_CROP` set, neither kind of crop passes.
void GUIImageCrop::require(Behaviour behaviour) const {
    if (behaviourOf(_method) != behaviour)
        throw std::logic_error("Wrong crop behaviour is set.");
}

void GUIImageCrop::cropWidth(double fill) {
    require(Behaviour::Rect);
    _widthCut = 1 - fill;
    applyCuts();
}

void GUIImageCrop::cropHeight(double fill) {
    require(Behaviour::Rect);
    _heightCut = 1 - fill;
    applyCuts();
}

void GUIImageCrop::cropAngle(double degrees) {
    require(Behaviour::Angle);
    // Kept with the angle, so a later switch to the other angle method turns nothing until the
    // next call.
    _wedge = _method;
    _radians = toRadians(degrees);
}

void GUIImageCrop::applyCuts() {
    CropInfo& cuts = _rectFractions;
    if (_method == CropMethod::RECT_CROP_RIGHT_BOTTOM) {
        cuts.topRight = cuts.bottomRight = _widthCut;
        cuts.leftBottom = cuts.rightBottom = _heightCut;
    } else {
        cuts.topLeft = cuts.bottomLeft = _widthCut;
        cuts.leftTop = cuts.rightTop = _heightCut;
    }
}

CropInfo GUIImageCrop::fractions(Size picture) const {
    if (!_wedge)
        return _rectFractions;
    return *_wedge == CropMethod::ANGLE_CROP_CW ? clockwiseWedge(_radians, picture.width, picture.height)
                                                : counterClockwiseWedge(_radians, picture.width, picture.height);
}

} // namespace zanderly::gui
