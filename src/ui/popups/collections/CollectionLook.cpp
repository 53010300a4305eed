/*
 * Looks up an element's picture in the content tables and formats its count as a coloured label.
 */
#include "ui/popups/collections/CollectionLook.h"

#include "gui/Elements.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::ui::collections {
std::string elementImage(std::string_view element) {
    const Value row = G::cnt->getData(T::PROPERTIES, element);
    // A missing row is reported, and the function still goes on to return a text.
    if (row.isNullish())
        G::handleContentError(shell::InfoType::MISSING_TUPLE,
                              Value::record({{"table", T::PROPERTIES}, {"id", element}}));
    return row["img"].textOr();
}

Ref<gui::GUITextField> countLabel(double count, Size box) {
    // A count of 3 reads "3/1" in green, a count of 0 reads "0/1" in red.
    Ref<gui::GUITextField> label =
        gui::label(toText(count) + "/1", count > 0 ? "hud_heroes_green_34" : "hud_heroes_red_34", box);
    label->setHAlign(gui::HAlign::Center);
    return label;
}

} // namespace zanderly::ui::collections
