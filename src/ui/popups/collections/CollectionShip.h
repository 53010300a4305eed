#pragma once

namespace zanderly::gui {
class GUIContainer;
}

/// The collector's ship, which his popup is drawn as. It takes no touches.
namespace zanderly::ui::collections {

/// The deck, masts and awning, behind the list.
void addShip(gui::GUIContainer& popup);
/// The rail and the hull, in front of the list and behind the tabs.
void addShipFront(gui::GUIContainer& popup);

} // namespace zanderly::ui::collections
