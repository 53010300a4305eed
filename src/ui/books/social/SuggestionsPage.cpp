/*
 * Shows the suggested players, read from the properties of G::identity, as a grid of cards under a
 * countdown. drawView() is the centre: it runs on opening, on each update of the suggestions, at
 * the end of the countdown and after a delayed retry. It either draws the cards and starts tick(),
 * or leaves the throbber on and goes to ask().
 */
#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/friends/InvitationsManager.h"
#include "ui/books/social/InvitationsPages.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/PlayerCard.h"

#include <algorithm>
#include <limits>

namespace zanderly::ui {

using namespace gui;

namespace {

/// The first card's place; the others follow three to a line, in the friends grid's columns.
constexpr Point kCardsAt{-238, -115};
constexpr Point kCardStep{239, 275};
constexpr int kPerLine = 3;
// Half of 600 from the column step gives 239 - 300 = -61 as the left edge, so the middle falls at
// 239, the second column.
constexpr Size kCountdownBox{600, 65};
/// Centred over the middle column, above the first line's names; from the first card.
constexpr Point kCountdownAt{kCardStep.x - kCountdownBox.width / 2, -215};

constexpr std::string_view kSuggestedFriends = "suggested_friends";
constexpr std::string_view kSuggestionTimeout = "suggestion_timeout";

// A missing timeout gives 0, which drawView() takes as run out.
std::int64_t refreshTime() {
    const Value timeout = G::identity->getProperties().obtain(kSuggestionTimeout);
    return timeout.truthy() ? static_cast<std::int64_t>(timeout.toUint32()) : 0;
}

std::int64_t now() {
    return static_cast<std::int64_t>(G::timeMgr->getCurrentTime());
}

} // namespace

void InvitationsSuggestionsPageContent::open(int alignment) {
    PageContent::open(alignment);
    showBookPageNumber(*this);
    addHelpButton(*this, [] { showHelpTip(TextIds::SUGGESTIONS_HELP_TITLE, TextIds::SUGGESTIONS_HELP); });
    setHeader(G::cnt->getLockit(TextIds::PLAYERS_TO_MEET));
    // drawView() empties this container without a check, so it has to exist first.
    _cards = add(make<GUIContainer>(), kCardsAt);
    drawView();
    G::invitationsMgr->onSuggestionsUpdated.add(this, &InvitationsSuggestionsPageContent::drawView);
}

void InvitationsSuggestionsPageContent::drawView() {
    // Whichever way led here, an older tick or a waiting retry must not run on beside the new
    // state.
    stopCountdown();
    setThrobber();
    _cards->removeAllChildren(true);
    _countdown = nullptr;
    _refreshTime = static_cast<std::uint32_t>(refreshTime());
    const Value suggestions = G::identity->getProperties().obtain(kSuggestedFriends);
    // The limit matches the one in tick(): at a refresh time of 1000, the time 1000 ends the
    // countdown and also counts as out of date here, so old cards are not drawn again.
    if (_refreshTime <= now() || !suggestions.isList()) {
        ask();
        return;
    }
    removeThrobber();
    _countdown = _cards->add(label("", "book_text_ink_48", kCountdownBox), kCountdownAt);
    _countdown->setHAlign(HAlign::Center);
    _countdown->setVAlign(VAlign::Middle);
    int index = 0;
    for (const Value id : suggestions.items()) {
        const int line = index / kPerLine;
        _cards->add(playerCard(id.toText()), {kCardStep.x * (index % kPerLine), kCardStep.y * line});
        ++index;
    }
    G::timeMgr->callAndAddToTimer(this, &InvitationsSuggestionsPageContent::tick);
}

void InvitationsSuggestionsPageContent::ask() {
    // An answer that is out of date at once would otherwise bring the next request at once, round after round.
    const double wait = _askedAt + ASK_INTERVAL - G::timeMgr->getCurrentTime();
    // A request at 1000 followed by a redraw at 1010 leaves 1060 - 1010 = 50 seconds to wait. The
    // retry goes through drawView(), which first looks whether usable suggestions have come
    // meanwhile.
    if (wait > 0) {
        _retry = platform::delayedCall(this, wait, &InvitationsSuggestionsPageContent::drawView);
        return;
    }
    // close() does not reset this time, so reopening the same page does not get round the
    // interval.
    _askedAt = G::timeMgr->getCurrentTime();
    G::invitationsMgr->requestSuggestions();
}

void InvitationsSuggestionsPageContent::tick() {
    const std::int64_t left = std::int64_t{_refreshTime} - now();
    if (left <= 0) {
        drawView();
        return;
    }
    const auto seconds =
        static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    _countdown->setText(link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::NEW_PLAYERS_IN),
                                                                {link::LockitUtil::getFormattedTimeText(seconds)}));
}

void InvitationsSuggestionsPageContent::stopCountdown() {
    if (G::timeMgr)
        G::timeMgr->timer.remove(this, &InvitationsSuggestionsPageContent::tick);
    platform::cancel(_retry);
}

// The listener and timers go before the references, since drawView() and tick() use _cards and
// _countdown unchecked.
void InvitationsSuggestionsPageContent::close() {
    if (G::invitationsMgr)
        G::invitationsMgr->onSuggestionsUpdated.remove(this, &InvitationsSuggestionsPageContent::drawView);
    stopCountdown();
    PageContent::close();
    _cards = nullptr;
    _countdown = nullptr;
}

} // namespace zanderly::ui
