/*
 * Walks the list by index and sets each container's visibility from its alpha; items of other
 * types stay untouched.
 */
#include "ui/popups/FadedItems.h"

#include "gui/scroll/GUIScrollView.h"

namespace zanderly::ui {

void hideFadedItems(gui::GUIScrollView& list) {
    for (int index = 0; index < list.getChildrenAmount(); ++index) {
        if (const auto element = list.getScrollableItemAt(index).as<gui::GUIContainer>())
            element->setVisible(element->alpha() > 0);
    }
}

} // namespace zanderly::ui
