/*
 * Builds the row by moving one position from the leftmost icon to the right, placing an icon and
 * its amount at each stop.
 */
#include "ui/quests/RewardRow.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::ui {

Ref<gui::GUIContainer> rewardRow(const Value& pairs, const RewardRowStyle& style) {
    auto row = make<gui::GUIContainer>();
    row->setMouseEnabled(false);
    // The first icon stands half the span left of the middle: three pairs spaced 252 apart land at
    // -252, 0 and 252, and a single pair at 0.
    Point at{-(static_cast<double>(pairs.size()) - 1) * style.spacing / 2, 0};
    for (const Value pair : pairs.items()) {
        row->add(gui::icon(G::cnt->getData(T::PROPERTIES, pair[0])["img"].textOr()), at);
        const auto amount = row->add(gui::label("x" + pair[1].toText(), style.amountStyle, style.amountBox.size()),
                                     at + style.amountBox.topLeft());
        amount->setHAlign(gui::HAlign::Left);
        amount->setVAlign(gui::VAlign::Middle);
        at.x += style.spacing;
    }
    return row;
}

} // namespace zanderly::ui
