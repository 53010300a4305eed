/*
 * Shows the reward tiers as rows on a growing tree, with a centred line below giving the number of
 * friends. The content parameter supplies both the rows and the thresholds at which the tree
 * changes its stage. Opening adds tiers and stages first, then creates the tree and fills it to
 * the count, which later updates from the invitations manager repeat until the page closes.
 */
#include "economy/alerts/AlertUri.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/friends/InvitationsManager.h"
#include "ui/books/Book.h"
#include "ui/books/invitations/InvTier.h"
#include "ui/books/invitations/InvitationTree.h"
#include "ui/books/invitations/InvitationsPages.h"

#include <algorithm>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Size kHeaderBox{566, 100};
constexpr Size kCountLabelBox{400, 70};
constexpr Size kCountNumberBox{200, 70};
constexpr double kCountGap = 10;
constexpr double kCountBelow = 28;
// The tree stands on this line and grows towards smaller y, so its full height of 849 reaches y =
// 400 - 849 = -449.
constexpr double kBaseLine = 400;
constexpr double kTreeX = 16;
constexpr std::string_view kTiers = "invitation_tiers";
constexpr std::size_t kThresholds = 5;

} // namespace

void InvitationsStatusPageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::FRIENDS_BRING_REWARDS), "book_heading_50", kHeaderBox);
    showBookPageNumber(*this);

    const Value tiers = G::cnt->getParameter(kTiers);
    const std::size_t count = tiers.isList() ? tiers.size() : 0;
    // Spreads the rows evenly over the full height: six tiers give 849 / 6 = 141.5 units each. An
    // empty or missing list gives 0 instead of a division by zero.
    const double step = count > 0 ? TREE_LENGTH / static_cast<double>(count) : 0;
    addSeparator(kBaseLine);
    _tree = add(make<InvitationTree>(-step), {kTreeX, kBaseLine});
    for (const Value tier : tiers.items())
        _tree->addTier(make<InvTier>(tier));
    if (count >= kThresholds) {
        std::array<double, kThresholds> thresholds{};
        for (std::size_t index = 0; index < kThresholds; ++index)
            thresholds[index] = tiers[index]["value"].toNumber();
        addInvitationStages(*_tree, thresholds, static_cast<double>(count) * step);
    } else {
        // The stages need the first five thresholds: the rows climb a bare page.
        G::handleContentError(shell::InfoType::MISSING_PROPERTIES,
                              Value::record({{"table", "parameters"}, {"id", kTiers}, {"properties", "five tiers"}}));
    }
    // The tiers and stages are all in place by now, as create lays out the rows. The alert path
    // belongs to the page, which is held weakly here, so create is skipped if the page is gone.
    if (const Ref<Page> holder = page.lock())
        _tree->create(*holder->uri);
    updateInvitations();
    G::invitationsMgr->onInvitationsUpdated.add(this, &InvitationsStatusPageContent::updateInvitations);
}

// The count line is discarded and rebuilt on each update, so _caption and _count always belong to
// the newest line.
void InvitationsStatusPageContent::updateInvitations() {
    const int count = G::invitationsMgr->getInvitationsCount();
    _tree->fillTo(count);
    discard(_countLine);
    _countLine = add(make<GUIContainer>(), {0, kBaseLine + kCountBelow});
    _caption = _countLine->add(label(TextIds::FRIENDS_COUNT, "describe_black_40", kCountLabelBox));
    _count = _countLine->add(label(std::to_string(count), "describe_blue_40", kCountNumberBox));
    for (const Ref<GUITextField>& field : {_caption, _count}) {
        field->setMultiline(false);
        field->setHAlign(HAlign::Left);
        field->setVAlign(VAlign::Middle);
    }
    layOutCount();
    // The widths are only known once the glyphs of the styles are at hand.
    G::enterFrame.addOnce(this, &InvitationsStatusPageContent::layOutCount);
}

void InvitationsStatusPageContent::layOutCount() {
    if (!_caption || !_count)
        return;
    // A text wider than its box counts as the box's width. With a caption of 180 and a number of
    // 40, the line is 230 wide, so the caption starts at -115 and the number at 75.
    const double captionWidth = std::min(kCountLabelBox.width, _caption->getProperTextWidth());
    const double numberWidth = std::min(kCountNumberBox.width, _count->getProperTextWidth());
    const double left = -(captionWidth + kCountGap + numberWidth) / 2;
    _caption->setX(left);
    _count->setX(left + captionWidth + kCountGap);
}

void InvitationsStatusPageContent::close() {
    // Comes off before the pointers are cleared, because updateInvitations uses _tree without a
    // null check.
    G::invitationsMgr->onInvitationsUpdated.remove(this, &InvitationsStatusPageContent::updateInvitations);
    PageContent::close();
    G::enterFrame.remove(this, &InvitationsStatusPageContent::layOutCount);
    _tree = nullptr;
    _countLine = nullptr;
    _caption = _count = nullptr;
}

} // namespace zanderly::ui
