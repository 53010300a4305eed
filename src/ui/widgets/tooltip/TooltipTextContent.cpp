/*
 * Puts one text, centred vertically, into a balloon of fixed size; the lock variant first resolves
 * its lock to such a text and hands it to the base.
 */
#include "ui/widgets/tooltip/TooltipTextContent.h"

#include "gui/Elements.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "shell/G.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

constexpr int kSize = 400;
constexpr Size kTextBox{360, 300};
// Half the box width to the left centres the text on the anchor, and it spans y -350 to -50,
// within the size of 400.
constexpr Point kTextAt{-180, -350};

} // namespace

TooltipTextContent::TooltipTextContent(std::string_view text) : TooltipContent(Tooltip::TOOLTIP_NO_ICON_STYLE, kSize) {
    add(gui::label(text, "buttons_40", kTextBox), kTextAt)->setVAlign(gui::VAlign::Middle);
}

TooltipLockDescriptionContent::TooltipLockDescriptionContent(const Value& lock, int templateText)
    : TooltipTextContent(G::unlockMgr->getLockText(lock, G::cnt->getLockit(templateText))) {}

} // namespace zanderly::ui
