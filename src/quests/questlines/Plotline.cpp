/*
 * Draws the icon of a story questline from three images, added in the order frame, picture, clip,
 * and takes the priority from one shared key.
 */
#include "quests/questlines/Plotline.h"

#include "gui/images/GUIAssets.h"

namespace zanderly::quests {

namespace {

constexpr Point kFrameAt{0, -16};
constexpr Point kPictureAt{-8, -30};
constexpr double kPictureScaleX = 0.72;
constexpr double kPictureScaleY = 0.69;
/// The picture sits a little askew in its frame.
constexpr double kPictureTilt = -0.999;
constexpr Point kClipAt{7, -78};

} // namespace

Plotline::Plotline(Value row) : Questline(std::move(row)) {
    setPriority(visualPriority(TYPE_PLOTLINE));
}

Ref<gui::GUIContainer> Plotline::getQuestIcon(double rotation, std::function<void()> onTap) {
    auto icon = make<gui::GUIContainer>();
    // The frame alone takes taps and carries the questline id; the picture and clip are
    // untouchable.
    placeIconImage(*icon, gui::GUIAssets::getAsset("gui_icon_quests_polaroid"), kFrameAt, rotation, true, onTap);
    const Ref<gui::GUIImage> picture =
        gui::GUIAssets::getImage(data()["img"].toText(), {.center = true, .allowAlpha = true});
    picture->setScaleX(kPictureScaleX);
    picture->setScaleY(kPictureScaleY);
    // The tilt adds to the caller's rotation: 5 turns the frame by 5 and the picture by 4.001.
    placeIconImage(*icon, picture, kPictureAt, rotation + kPictureTilt, false, {});
    placeIconImage(*icon, gui::GUIAssets::getAsset("gui_icon_quests_polaroid_clip"), kClipAt, rotation, false, {});
    return icon;
}

} // namespace zanderly::quests
