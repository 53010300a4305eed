/*
 * Lays the daily reward calendar out as cards and keeps it in step with the chain that the rewards
 * manager holds. Opening the page builds everything from the chain's data, and a request or an
 * answer to the broken chain tip builds it again from nothing, so no card is updated in place. One
 * slot stands for each day, and the slots' order is what the captions and the past, missing and
 * future states index by. Waiting rewards are collected when the page hides, when the book's HUD
 * closes and before the broken chain tip appears.
 */
#include "ui/books/daily/DailyRewardsPages.h"

#include "base/Text.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/events/ScreenEvents.h"
#include "ui/books/Book.h"
#include "ui/books/daily/DailyRewardSlot.h"
#include "ui/books/daily/DailyRewardStyles.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipBrokenRewardChainContent.h"

namespace zanderly::ui {

using namespace gui;
using economy::DailyRewardChain;

namespace {

// The cards stand in columns of a milestone's length, the first three over the help page and the next three here.
constexpr Point kFirstCardAt{-1104, -336};
constexpr double kColumnPitch = 244;
constexpr double kRowPitch = 216;
constexpr int kColumnsInGroup = 3;
constexpr double kGroupGap = 136;
// The symbols between the bottom cards sit in the middle of their card's height.
constexpr double kSymbolY = -40;
constexpr double kEqualsHalfGap = 16;

// Asked for anew at each use instead of being kept, so a caller sees the manager's present chain.
// The result can be null, and callers check it.
Ref<DailyRewardChain> calendarChain() {
    return G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_REWARDS);
}

// Fills a column from top to bottom before starting the next, with an extra gap after every third
// column. With five cards to a column, index 17 falls in column 3, row 2, group 1: x is -1104 + 3
// * 244 + 136 = -236 and y is -336 + 2 * 216 = 96. perColumn must not be zero.
Point cardAt(std::int32_t index, std::int32_t perColumn) {
    const std::int32_t column = index / perColumn;
    const std::int32_t row = index % perColumn;
    const std::int32_t groups = column / kColumnsInGroup;
    return kFirstCardAt + Point{kColumnPitch * column + kGroupGap * groups, kRowPitch * row};
}

Ref<IDailyRewardStyle> styleOf(std::int32_t day, std::int32_t length, std::int32_t milestone, const Value& reward) {
    const std::string number = std::to_string(day);
    // The last day is tested first because it can be a milestone too: day 30 of 30 with a
    // milestone of 5 must get the final style.
    if (day == length)
        return make<DailyRewardStyleFinal>(number, reward);
    if (day % milestone == 0)
        return make<DailyRewardStyleMilestone>(number, reward);
    return make<DailyRewardStyleNormal>(number, reward);
}

} // namespace

void DailyRewardsHelpPageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::DAILY_REWARDS_HEADER));
    showBookPageNumber(*this);
    addHelpButton(*this, [] { showHelpTip(TextIds::COME_BACK_EVERY_DAY, TextIds::DAILY_REWARDS_HELP); });
}

void DailyRewardsPageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::DAILY_REWARDS_HEADER));
    showBookPageNumber(*this);
    build();
    // From here on the closing HUD can trigger a collection, so close() has to take the listener
    // off again.
    G::eventBus->addEventListener(shell::ClosingEvent::TYPE_HUD, this, &DailyRewardsPageContent::onHudClosing);
}

void DailyRewardsPageContent::close() {
    G::eventBus->removeEventListener(shell::ClosingEvent::TYPE_HUD, this, &DailyRewardsPageContent::onHudClosing);
    for (const Ref<DailyRewardSlot>& slot : _slots)
        slot->dispose();
    _slots.clear();
    // Only the references are dropped here; build() makes new slots and a new container at the
    // next opening.
    _calendar = nullptr;
    PageContent::close();
}

void DailyRewardsPageContent::hide() {
    // Collects while the slots still exist, since close() empties the list and grantRewards()
    // would then find nothing.
    grantRewards();
    PageContent::hide();
}

bool DailyRewardsPageContent::canHandleRequest(const Request& request) const {
    return request.type == Request::SHOW_ME && ((request.args.textOr() == shell::RequestType::CHAIN_REWARD ||
                                                 request.args.textOr() == shell::RequestType::CHAIN_BROKEN));
}

void DailyRewardsPageContent::handleRequest(const Request& request) {
    // A page that is not open needs no rebuild, because open() builds from the current chain
    // anyway.
    if (canHandleRequest(request) && isOpened())
        build();
}

// Clears the old cards before any check, so that each early return leaves an empty calendar and an
// empty slot list, never cards of an outdated chain.
void DailyRewardsPageContent::build() {
    const Ref<DailyRewardChain> chain = calendarChain();
    for (const Ref<DailyRewardSlot>& slot : _slots)
        slot->dispose();
    _slots.clear();
    discard(_calendar);
    // Before the server has sent the chains there is nothing to show but the header and the page number.
    const Ref<Page> holder = page.lock();
    if (!chain || !holder)
        return;
    const Value rewards = chain->data()["rewards"];
    const std::int32_t milestone = chain->data()["milestone_steps"].toInt32();
    // The distance divides the day numbers in styleOf() and cardAt(), so zero must stop here, and
    // a negative one would give no usable columns.
    if (milestone < 1) {
        G::handleContentError(shell::InfoType::SCRIPT_ERROR,
                              Value::record({{"problem", text::format("The daily rewards chain \"{}\" has no milestone "
                                                                      "distance",
                                                                      chain->data()["id"].toText())}}));
        return;
    }
    _calendar = add(make<GUIContainer>());
    const auto length = static_cast<std::int32_t>(rewards.size());
    for (std::int32_t index = 0; index < length; ++index) {
        const std::int32_t day = index + 1;
        const Ref<DailyRewardSlot> slot = make<DailyRewardSlot>(*styleOf(day, length, milestone, rewards[index]));
        // Each card's alert path is its day number below the page's own path. addCaptions() looks
        // the same path up to learn whether a day's reward waits.
        auto uri = make<economy::AlertUri>();
        uri->add(std::to_string(day)).setParent(holder->uri);
        slot->setUri(*uri);
        _calendar->add(slot, cardAt(index, milestone));
        _slots.push_back(slot);
    }
    addSymbols(length, milestone);

    const std::int32_t reached = chain->currentStep();
    // The skipped days follow directly on the reached ones. With 4 reached and 2 skipped, end is
    // 6: days 1 to 4 are past, 5 and 6 are missing, and 7 onwards are future. The flag day < end
    // is true for day 5 and false for day 6, the last of the stretch.
    const std::int32_t end = reached + chain->skippedSteps();
    for (std::int32_t day = 1; day <= length; ++day) {
        DailyRewardSlot& slot = *_slots[day - 1];
        if (day <= reached)
            slot.setupPast();
        else if (day <= end)
            slot.setupMissing([this] { onBrokenChain(); }, day < end);
        else
            slot.setupFuture();
    }
    addCaptions(*chain, length);
}

void DailyRewardsPageContent::addCaptions(const DailyRewardChain& chain, std::int32_t length) {
    // Today's day is the last of a broken stretch, or the day reached while its reward waits.
    const std::int32_t today = chain.currentStep() + chain.skippedSteps();
    // The range check comes first, since today is 0 before any progress and would index before the
    // first slot. With nothing skipped, the caption appears only while that day's alert is valid,
    // so it goes once the reward is no longer waiting.
    if (today >= 1 && today <= length &&
        (chain.skippedSteps() > 0 || G::alertsMgr->isValid(_slots[today - 1]->getUri().getGlobal())))
        _slots[today - 1]->setCaption(G::cnt->getLockit(TextIds::DAILY_REWARD_TODAY));
    // On the first day played too, whose reward the calendar gives the day after.
    if (today + 1 <= length)
        _slots[today]->setCaption(G::cnt->getLockit(TextIds::DAILY_REWARD_TOMORROW));
}

void DailyRewardsPageContent::addSymbols(std::int32_t length, std::int32_t milestone) {
    // The bottom row reads as a sum: milestone plus milestone equals the grand prize.
    for (std::int32_t day = milestone + 1; day <= length; ++day) {
        // With a milestone of 5 and 30 days, days 10, 15, 20 and 25 get a plus and day 30 an
        // equals sign. Day 5 gets none, as the loop starts behind the first milestone and nothing
        // stands to its left.
        const bool last = day == length;
        if (!last && day % milestone != 0)
            continue;
        // Just left of its card, in the gap of a column's width: across the spine that lies off the rings.
        const Point card = cardAt(day - 1, milestone);
        // For day 10 the card is at (-860, 528), so its symbol goes to (-982, 488).
        const Point at{card.x - kColumnPitch / 2, card.y + kSymbolY};
        if (last && (day - 1) / milestone > 0) {
            // The equals sign is made of two minus pictures, 16 units above and 16 below the
            // symbol's middle.
            _calendar->add(asset("30_day_calendar_card_minus_symbol", kCentered), at + Point{0, -kEqualsHalfGap})
                ->setMouseEnabled(false);
            _calendar->add(asset("30_day_calendar_card_minus_symbol", kCentered), at + Point{0, kEqualsHalfGap})
                ->setMouseEnabled(false);
        } else if (!last) {
            _calendar->add(asset("30_day_calendar_card_add_symbol", kCentered), at)->setMouseEnabled(false);
        }
    }
}

void DailyRewardsPageContent::grantRewards() {
    // A page without a book still collects; only a book that is about to reload holds the rewards
    // back.
    const Book* owner = book();
    if (owner && owner->willReload)
        return;
    // Walks a copy, so that the loop stays valid if collecting a reward leads to a rebuild that
    // empties _slots.
    for (const Ref<DailyRewardSlot>& slot : std::vector(_slots))
        slot->collect();
}

void DailyRewardsPageContent::onHudClosing(const shell::ClosingEvent& event) {
    // The event type is shared by HUD closings, so those with another target are passed over.
    if (event.getTarget() == BOOK_TARGET)
        grantRewards();
}

void DailyRewardsPageContent::onBrokenChain() {
    grantRewards();
    const Ref<DailyRewardChain> chain = calendarChain();
    // Checked after collecting and against the present chain, because the card that was tapped
    // reflects the chain as it was at the last build.
    if (!chain || !chain->isBroken())
        return;
    // The tip may outlive the page, so its buttons hold the page weakly and do nothing once it is
    // gone.
    const Weak<DailyRewardsPageContent> self(*this);
    make<HeroTip>(shell::HeroesEnum::JEFF)
        ->setContent(*make<TipBrokenRewardChainContent>(
            chain->skippedSteps(), chain->getRestoreCost(),
            [self] {
                if (const Ref<DailyRewardsPageContent> page = self.lock())
                    page->restore();
            },
            [self] {
                if (const Ref<DailyRewardsPageContent> page = self.lock())
                    page->reset();
            }))
        .show();
}

void DailyRewardsPageContent::restore() {
    // The chain may have changed while the tip was open, so it is restored only if it is still
    // broken. The rebuild follows either way, and shows whatever state the chain is in now.
    if (const Ref<DailyRewardChain> chain = calendarChain(); chain && chain->isBroken())
        chain->restore();
    if (isOpened())
        build();
}

void DailyRewardsPageContent::reset() {
    if (const Ref<DailyRewardChain> chain = calendarChain(); chain && chain->isBroken())
        chain->reset();
    if (isOpened())
        build();
}

} // namespace zanderly::ui
