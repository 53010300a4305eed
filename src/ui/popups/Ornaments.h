#pragma once

#include "ui/popups/ScreenSide.h"

namespace zanderly::gui {
class GUIImage;
}

/// The decoration of the popups that fill the screen. Each function adds to a popup whose origin is the screen's
/// middle, and what it places against an edge follows that edge when the screen is resized.
namespace zanderly::ui::Ornaments {

inline constexpr Size kBalloonSize{800, 400};

using Side = ScreenSide::Side;

/// Leaves that hang from the top corners, and plants that grow in the bottom ones.
void addGreenery(gui::GUIContainer& popup);
/// A hero's portrait among the plants that faces the middle, `inset` units further in than the first would. Without a
/// `scale` it is as tall as every such portrait.
void addPortrait(gui::GUIContainer& popup, std::string_view asset, Side side, double inset = 0, double scale = 0);
/// The greenery, with Jeff on the left facing the villagers on the right: the look of the popups in which he speaks
/// for the whole village.
void addVillageCast(gui::GUIContainer& popup);
/// A strip, with its origin at its bottom, stretched along the bottom edge.
void addGround(gui::GUIContainer& popup, std::string_view asset);
/// A speech balloon, of `kBalloonSize` unless another is given, and answers its four quarters. Its pointer, unless it
/// is turned, leans down and to the right from the lower edge; turned by 90 degrees, it points left and down from the
/// left side, and mirrored as well, right and down from the right side.
std::vector<Ref<gui::GUIImage>> addBalloon(gui::GUIContainer& popup, Point middle, Point pointerAt,
                                           double pointerDegrees = 0, Size size = kBalloonSize,
                                           bool mirrorPointer = false);

} // namespace zanderly::ui::Ornaments
