/*
 * Draws a count and the value of the last tier as "count/end", and restyles both when the count
 * reaches the next tier.
 */
#include "ui/popups/animals/ExtinctionText.h"

#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "ui/widgets/meters/ExtinctionMeter.h"

namespace zanderly::ui {
namespace {

constexpr Rect kCountBox{-100, -36, 200, 72};
constexpr Rect kEndBox{4, -36, 200, 72};

} // namespace

// A tier that is not in the list gives a negative index, which is raised to 0, the first tier.
ExtinctionText::ExtinctionText(const ExtinctionMeter& meter)
    : _amount(meter.currentAmount()), _tiersData(G::cnt->getParameter("extinction_tiers")),
      _currentTierIndex(static_cast<std::size_t>(std::max(0, _tiersData.indexOf(meter.currentTier())))) {}

void ExtinctionText::constructed() {
    GUIContainer::constructed();
    const std::string end = "/" + _tiersData[_tiersData.size() - 1]["value"].toText();
    _count = add(make<GUIContainer>());
    _countField = gui::GUIUtil::addLabel(*_count, "", style(), kCountBox);
    _endField = gui::GUIUtil::addLabel(*this, end, style(), kEndBox, gui::HAlign::Left);
    showCount();
}

void ExtinctionText::setAmount(int amount) {
    _amount = amount;
    // A tier's value is its exclusive upper end: with a value of 10, a count of 9 stays and 10
    // moves on. The last tier has no successor and stays.
    if (_currentTierIndex + 1 < _tiersData.size() && amount >= _tiersData[_currentTierIndex]["value"].toNumber()) {
        ++_currentTierIndex;
        _countField->setStyle(style());
        _endField->setStyle(style());
        _endField->setHAlign(gui::HAlign::Left);
    }
    showCount();
}

// Moves the count left by half its text's width, so that it ends at the slash: a text 40 wide is
// centred on -20.
void ExtinctionText::showCount() {
    _countField->setText(std::to_string(_amount));
    _count->setX(-_countField->getProperTextWidth() / 2);
}

} // namespace zanderly::ui
