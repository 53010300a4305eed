/*
 * Holds the ship's pieces in two tables and adds each table by a call of its own, so that the
 * caller can put the list between them.
 */
#include "ui/popups/collections/CollectionShip.h"

#include "gui/GUIUtil.h"

namespace zanderly::ui::collections {
namespace {

// Paired pieces stand at mirrored places: the right one negates x, and where it is flipped its
// horizontal scale is -1. The rope's angle changes sign as well.
constexpr gui::GUIUtil::Decoration kBack[] = {
    {"collection_ship_mast", {-930, -120}},
    {"collection_ship_mast", {930, -120}},
    {"collection_ship_rope", {-760, -560}, {1, 1}, -8},
    {"collection_ship_rope", {760, -560}, {-1, 1}, 8},
    {"collection_ship_deck", {0, -20}},
    {"collection_ship_awning", {0, -690}},
    {"collection_ship_flag", {-930, -760}},
    {"collection_ship_flag", {930, -760}, {-1, 1}},
};

constexpr gui::GUIUtil::Decoration kFront[] = {
    {"collection_ship_rail", {0, 560}},
    {"collection_ship_hull", {0, 730}},
    {"collection_ship_lantern", {-900, 470}},
    {"collection_ship_lantern", {900, 470}, {-1, 1}},
};

} // namespace

void addShip(gui::GUIContainer& popup) {
    gui::GUIUtil::addDecorations(popup, kBack);
}

void addShipFront(gui::GUIContainer& popup) {
    gui::GUIUtil::addDecorations(popup, kFront);
}

} // namespace zanderly::ui::collections
