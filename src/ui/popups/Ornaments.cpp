/*
 * Places decorative pictures on full-screen popups, none of which takes the mouse. Most are hung
 * on a ScreenSide, a container for one edge, and positioned relative to it; the balloon goes
 * straight onto the popup. Pictures exist for one side only, and a negative horizontal scale turns
 * them for the other, which is why signs run through the position sums.
 */
#include "ui/popups/Ornaments.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"

namespace zanderly::ui::Ornaments {
namespace {

/// The villagers who stand behind the first, each further in and smaller.
constexpr double kSecondInset = 170;
constexpr double kSecondScale = 0.8;
constexpr double kThirdInset = 330;
constexpr double kThirdScale = 0.65;

// The origin is the screen's middle, so the bottom edge lies half the height below it and the top
// edge at -kBottom.
constexpr double kBottom = gui::MobileUIScale::kGuiHeight / 2;
constexpr double kPortraitHeight = 440;
constexpr double kPortraitLift = 210;
constexpr double kPortraitInset = 290;
/// Keeps a stretched picture's soft ends off the screen.
constexpr double kGroundOverhang = 1.2;

/// The pictures are drawn for the right side.
double mirrorFor(Side side) {
    // The enum's numeric value itself serves as the horizontal factor, so changing those values
    // would change every scale and inset computed from it.
    return static_cast<int>(side);
}

Ref<gui::GUIImage> untouchable(std::string_view asset) {
    Ref<gui::GUIImage> image = gui::asset(asset);
    image->setMouseEnabled(false);
    return image;
}

} // namespace

void addGreenery(gui::GUIContainer& popup) {
    for (const Side side : {Side::Left, Side::Right}) {
        const auto edge = ScreenSide::addTo(popup, side);
        gui::GUIUtil::addTo(*edge, *untouchable("popup_ornament_leaves"), 0, -kBottom, mirrorFor(side));
        gui::GUIUtil::addTo(*edge, *untouchable("popup_ornament_plants"), 0, kBottom, mirrorFor(side));
    }
}

void addPortrait(gui::GUIContainer& popup, std::string_view asset, Side side, double inset, double scale) {
    const Ref<gui::GUIImage> portrait = untouchable(asset);
    // Zero, the default, asks for the common height: a picture 880 units high gets 440 / 880 =
    // 0.5.
    if (scale <= 0)
        scale = kPortraitHeight / portrait->originalImageHeight;
    const double scaleX = mirrorFor(side) * scale;
    // The leading minus turns the inset towards the middle from either edge. With kSecondInset the
    // foot stands 290 + 170 = 460 units in.
    const Point foot{-mirrorFor(side) * (kPortraitInset + inset), kBottom - kPortraitLift};
    // The middle of the picture's lower edge, in its own unscaled units and counted from its
    // origin, hence the offsets.
    const Point footInPicture{portrait->offsetX + portrait->originalImageWidth / 2,
                              portrait->offsetY + portrait->originalImageHeight};
    // Taking away the scaled foot makes that point, not the origin, land on the wanted place. The
    // x part uses the signed scaleX, so a mirrored picture lands there too, and portraits of
    // different sizes stand on one line.
    gui::GUIUtil::addTo(*ScreenSide::addTo(popup, side), *portrait, foot.x - footInPicture.x * scaleX,
                        foot.y - footInPicture.y * scale, scaleX, scale);
}

void addVillageCast(gui::GUIContainer& popup) {
    addGreenery(popup);
    addPortrait(popup, "portrait_jeff", Side::Left);
    addPortrait(popup, "portrait_linda", Side::Right);
    addPortrait(popup, "portrait_supply_center_owner", Side::Right, kSecondInset, kSecondScale);
    addPortrait(popup, "portrait_arjun", Side::Right, kThirdInset, kThirdScale);
}

void addGround(gui::GUIContainer& popup, std::string_view asset) {
    const Ref<gui::GUIImage> strip = untouchable(asset);
    const double width = gui::MobileUIScale::kGuiWidth * kGroundOverhang;
    const auto ground = ScreenSide::addTo(popup, Side::Middle, ScreenSide::Stretch::Across);
    ground->setY(kBottom);
    // Only the horizontal scale is worked out, so the strip is made wider without growing in
    // height to match.
    gui::GUIUtil::addTo(*ground, *strip, 0, 0, width / strip->originalImageWidth);
}

std::vector<Ref<gui::GUIImage>> addBalloon(gui::GUIContainer& popup, Point middle, Point pointerAt,
                                           double pointerDegrees, Size size, bool mirrorPointer) {
    std::vector<Ref<gui::GUIImage>> quarters;
    // One quarter picture makes all four: the signs flip it about the shared middle. For a size of
    // 800 by 400 and a quarter of 200 by 100, the scales are 2 or -2 both ways.
    for (const double sideX : {1, -1}) {
        for (const double sideY : {1, -1}) {
            const Ref<gui::GUIImage> quarter = untouchable("gui_txt_baloon_big_qtr");
            gui::GUIUtil::addTo(popup, *quarter, middle.x, middle.y,
                                sideX * size.width / 2 / quarter->originalImageWidth,
                                sideY * size.height / 2 / quarter->originalImageHeight);
            quarters.push_back(quarter);
        }
    }
    const auto pointer = popup.add(untouchable("gui_txt_baloon_arrow"), pointerAt);
    pointer->setScaleX(mirrorPointer ? -1 : 1);
    pointer->setRotation(pointerDegrees);
    // The pointer is not among them, so a caller that changes the answered pictures leaves it as
    // it was.
    return quarters;
}

} // namespace zanderly::ui::Ornaments
