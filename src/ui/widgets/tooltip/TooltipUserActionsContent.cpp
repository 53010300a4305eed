/*
 * Shows a title, and below it either a note on why no visit is possible or a button that starts
 * one. The constructor only keeps the id; the children are added in constructed(), and a tap on
 * the button hands the same id to the visit manager.
 */
#include "ui/widgets/tooltip/TooltipUserActionsContent.h"

#include "gui/Elements.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "world/village/VisitManager.h"

namespace zanderly::ui {
namespace {

constexpr int kSize = 300;
constexpr Size kTitleBox{360, 56};
constexpr Point kTitleAt{-180, -260};
constexpr Size kNoteBox{360, 130};
constexpr Point kNoteAt{-180, -180};
constexpr int kButtonWidth = 298;
constexpr Point kButtonAt{0, -110};

/// Why the player cannot be visited, as a text number; 0 if they can.
int obstacleToVisiting(const social::Identity& player) {
    // The visitee is asked for only in visit mode. Both tests go through isAliasOf, so another id
    // of the same player counts as well.
    if (G::stateMgr->isInVisitMode() && player.isAliasOf(G::visitMgr->getVisiteeId()))
        return TextIds::YOU_ARE_HERE;
    return player.isAliasOf(G::identity->getId()) ? TextIds::THATS_YOU : 0;
}

} // namespace

// The id is copied into a string, because the tap comes long after the caller's view may have
// ended.
TooltipUserActionsContent::TooltipUserActionsContent(std::string_view identityId)
    : TooltipContent(Tooltip::TOOLTIP_NO_ICON_STYLE, kSize), _identityId(identityId) {}

void TooltipUserActionsContent::constructed() {
    TooltipContent::constructed();
    add(gui::label(TextIds::DROP_IN, "buttons_40", kTitleBox), kTitleAt);
    // Zero selects the button, so a text number returned as an obstacle must never be 0.
    if (const int note = obstacleToVisiting(*G::identityMgr->obtain(_identityId)))
        add(gui::label(note, "buttons_30", kNoteBox), kNoteAt)->setVAlign(gui::VAlign::Middle);
    else
        add(gui::button("button_green", kButtonWidth, TextIds::VISIT, "buttons_30"), kButtonAt)
            ->tapped.add(this, &TooltipUserActionsContent::visit);
}

void TooltipUserActionsContent::visit() {
    G::visitMgr->visit(_identityId);
}

} // namespace zanderly::ui
