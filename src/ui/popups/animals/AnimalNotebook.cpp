#include "ui/popups/animals/AnimalNotebook.h"

#include "gui/Elements.h"

namespace zanderly::ui::AnimalNotebook {

namespace {

/// The corner pieces are this large, and the sides this long.
constexpr double kPiece = 32;

} // namespace

void addBoxFrame(gui::GUIContainer& parent, const Rect& box) {
    using gui::asset;
    using gui::GUIUtil::addTo;
    // The pieces lie around the inner box: a side's picture rises above its edge, a corner's reaches out of its point.
    const double left = box.x + kPiece;
    const double right = box.x + box.width - kPiece;
    const double top = box.y + kPiece;
    const double bottom = box.y + box.height - kPiece;
    for (const auto [edge, flip] : {std::pair{top, 1.0}, std::pair{bottom, -1.0}}) {
        addTo(parent, *asset("window_container_side", gui::kWithAlpha), left, edge, (right - left) / kPiece, flip);
        addTo(parent, *asset("window_container_corner_out", gui::kWithAlpha), left, edge, 1, flip);
        addTo(parent, *asset("window_container_corner_out", gui::kWithAlpha), right, edge, -1, flip);
    }
    for (const auto [edge, outward] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        const auto side = asset("window_container_side", gui::kWithAlpha);
        side->setRotation(90);
        addTo(parent, *side, edge, top, outward, (bottom - top) / kPiece);
    }
}

} // namespace zanderly::ui::AnimalNotebook
