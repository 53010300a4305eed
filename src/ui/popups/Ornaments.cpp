#include "ui/popups/Ornaments.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "shell/G.h"

namespace zanderly::ui::Ornaments {
namespace {

constexpr double kBottom = gui::MobileUIScale::kGuiHeight / 2;
constexpr double kPortraitHeight = 440;
constexpr double kPortraitLift = 210;
constexpr double kPortraitInset = 290;

double edgeOf(Side side) {
    return static_cast<int>(side) * G::uiScale->effectiveWidth() / 2;
}

/// The pictures are drawn for the right side.
double mirrorFor(Side side) {
    return static_cast<int>(side);
}

Ref<gui::GUIImage> untouchable(std::string_view asset) {
    const Ref<gui::GUIImage> image = gui::asset(asset);
    image->setMouseEnabled(false);
    return image;
}

} // namespace

void addGreenery(gui::GUIContainer& popup) {
    for (const Side side : {Side::Left, Side::Right}) {
        gui::GUIUtil::addTo(popup, *untouchable("popup_ornament_leaves"), edgeOf(side), -kBottom, mirrorFor(side));
        gui::GUIUtil::addTo(popup, *untouchable("popup_ornament_plants"), edgeOf(side), kBottom, mirrorFor(side));
    }
}

void addPortrait(gui::GUIContainer& popup, std::string_view asset, Side side, double inset) {
    const Ref<gui::GUIImage> portrait = untouchable(asset);
    const double scale = kPortraitHeight / portrait->originalImageHeight;
    const double scaleX = mirrorFor(side) * scale;
    const Point foot{edgeOf(side) - mirrorFor(side) * (kPortraitInset + inset), kBottom - kPortraitLift};
    const Point footInPicture{portrait->offsetX + portrait->originalImageWidth / 2,
                              portrait->offsetY + portrait->originalImageHeight};
    gui::GUIUtil::addTo(popup, *portrait, foot.x - footInPicture.x * scaleX, foot.y - footInPicture.y * scale, scaleX,
                        scale);
}

} // namespace zanderly::ui::Ornaments
