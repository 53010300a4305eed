/*
 * Draws the fill with four copies of one quarter picture, each turned 90 degrees further than the
 * one before, and shows a part of each through its crop angle.
 */
#include "gui/bars/GUICircleProgressBar.h"

#include "gui/GUIUtil.h"
#include "gui/images/GUIAssets.h"

namespace zanderly::gui {
namespace {

constexpr double kFullTurn = 360;
constexpr double kQuarterTurn = 90;

} // namespace

void GUICircleProgressBar::constructed() {
    GUIContainer::constructed();
    double rotation = 0;
    for (Ref<GUIImage>& quarter : _quarters) {
        quarter = add(GUIAssets::getAsset(_style));
        quarter->setCropMethod(CropMethod::ANGLE_CROP_CW);
        quarter->cropAngle(0);
        quarter->setRotation(rotation);
        rotation += kQuarterTurn;
    }
}

GUICircleProgressBar& GUICircleProgressBar::setValues(double min, double max, double value) {
    _minimum = min;
    _maximum = max;
    _value = value;
    // Each quarter shows what the total leaves after its own rotation. In a range of 0 to 100, a
    // value of 40 gives 144 degrees: the quarter at 0 shows 90 and the one at 90 shows 54.
    const int degrees = toInt32(roundHalfUp(kFullTurn / (max - min) * (value - min)));
    for (const Ref<GUIImage>& quarter : _quarters)
        quarter->cropAngle(GUIUtil::clamp(degrees - quarter->rotation(), 0, kQuarterTurn));
    return *this;
}

void GUICircleProgressBar::setValue(double value) {
    setValues(_minimum, _maximum, GUIUtil::clamp(value, _minimum, _maximum));
}

} // namespace zanderly::gui
