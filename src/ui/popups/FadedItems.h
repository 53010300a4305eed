#pragma once

namespace zanderly::gui {
class GUIScrollView;
}

namespace zanderly::ui {

/// Hides the items of a list that have faded out of its window, and shows the others. An opaque picture ignores its
/// alpha, so a card that stands just outside, shrunk through nothing and turned over, would otherwise still be drawn.
/// Call it after filling the list and on each of its updates.
void hideFadedItems(gui::GUIScrollView& list);

} // namespace zanderly::ui
