/*
 * Fills a tooltip balloon with a heading and a grid of reward icons, each with its amount. The
 * height is worked out from the number of rewards before anything is placed, because the sheet
 * that holds the content is shifted up by it. From then on every position counts down from the
 * balloon's top edge.
 */
#include "ui/ingame_hud/animal/ReleaseTooltipContent.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

constexpr int kHeadingHeight = 82;
constexpr int kRowHeight = 86;
/// What the balloon adds around the heading and the rows.
constexpr int kMargins = 120;
constexpr int kEntriesToARow = 3;
constexpr double kEntrySpacing = 112;
constexpr double kIconScale = 0.6;
// From the balloon's top edge.
constexpr Rect kHeadingBox{-200, 48, 400, 60};
constexpr double kFirstRowY = 165;
/// From the middle of an icon.
constexpr Rect kAmountBox{-30, 12, 90, 40};

} // namespace

ReleaseTooltipContent::ReleaseTooltipContent(Value rewards)
    : TooltipContent(Tooltip::TOOLTIP_NO_ICON_STYLE), _rewards(std::move(rewards)) {}

void ReleaseTooltipContent::constructed() {
    TooltipContent::constructed();
    const int count = static_cast<int>(_rewards.size());
    // Rounds up to whole rows: 4 rewards give (4 + 2) / 3 = 2 rows, so 82 + 2 * 86 + 120 = 374. No
    // rewards leave 202, room for the heading alone.
    _size = kHeadingHeight + (count + kEntriesToARow - 1) / kEntriesToARow * kRowHeight + kMargins;

    const auto sheet = add(make<GUIContainer>(), {0, -static_cast<double>(_size)});
    gui::GUIUtil::addLabel(*sheet, G::cnt->getLockit(TextIds::RELEASE_REWARDS), "buttons_30", kHeadingBox);
    for (int index = 0; index < count; ++index) {
        const int row = index / kEntriesToARow;
        const int inRow = std::min(kEntriesToARow, count - row * kEntriesToARow);
        // Centres each row by its own number of entries: a full row stands at -112, 0 and 112, a
        // single leftover at 0.
        const Point at{(index % kEntriesToARow - (inRow - 1) / 2.0) * kEntrySpacing, kFirstRowY + row * kRowHeight};
        const auto entry = sheet->add(make<GUIContainer>(), at);
        entry->add(gui::icon(G::cnt->getData(T::PROPERTIES, _rewards[index][0])["img"].textOr()), {}, kIconScale);
        gui::GUIUtil::addLabel(*entry, "x" + _rewards[index][1].toText(), "buttons_30", kAmountBox, gui::HAlign::Right);
    }
}

} // namespace zanderly::ui
