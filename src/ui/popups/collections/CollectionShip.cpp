#include "ui/popups/collections/CollectionShip.h"

#include "gui/Elements.h"
#include "gui/images/GUIImage.h"

namespace zanderly::ui::collections {
namespace {

struct Piece {
    const char* name;
    Point at;
    double scaleX = 1;
    double rotation = 0;
};

constexpr Piece kBack[] = {
    {"collection_ship_mast", {-930, -120}},
    {"collection_ship_mast", {930, -120}},
    {"collection_ship_rope", {-760, -560}, 1, -8},
    {"collection_ship_rope", {760, -560}, -1, 8},
    {"collection_ship_deck", {0, -20}},
    {"collection_ship_awning", {0, -690}},
    {"collection_ship_flag", {-930, -760}},
    {"collection_ship_flag", {930, -760}, -1},
};

constexpr Piece kFront[] = {
    {"collection_ship_rail", {0, 560}},
    {"collection_ship_hull", {0, 730}},
    {"collection_ship_lantern", {-900, 470}},
    {"collection_ship_lantern", {900, 470}, -1},
};

void addPieces(gui::GUIContainer& popup, const auto& pieces) {
    for (const Piece& piece : pieces) {
        const Ref<gui::GUIImage> image = popup.add(gui::asset(piece.name, gui::kCentered), piece.at);
        image->setScaleX(piece.scaleX);
        image->setRotation(piece.rotation);
        image->setMouseEnabled(false);
    }
}

} // namespace

void addShip(gui::GUIContainer& popup) {
    addPieces(popup, kBack);
}

void addShipFront(gui::GUIContainer& popup) {
    addPieces(popup, kFront);
}

} // namespace zanderly::ui::collections
