/*
 * Draws the two pages of the weekly ranking. Both listen to the rankings manager from construction
 * and keep the latest answer, so one that arrives before a page is opened is not lost. The left
 * page chooses between two views: the prize view if a valid alert waits under its uri, otherwise
 * the running week, which redraws itself with each answer and asks again when its countdown ends.
 * The time of the last request lives in an object shared by page and view, because views are
 * thrown away and rebuilt while the page lasts. Listeners are removed in dispose(), the alert
 * signal in close().
 */
#include "base/Text.h"
#include "economy/alerts/AlertNode.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/RankingsManager.h"
#include "ui/books/Book.h"
#include "ui/books/animal/AnimalPages.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/alerts/AlertReceivers.h"
#include "ui/widgets/effects/Throbber.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/ranking/RankingRewardsView.h"
#include "ui/widgets/ranking/RankingView.h"
#include "ui/widgets/rewards/RewardView.h"
#include "vexlin/scene/Node.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace zanderly::ui {

using namespace gui;
using social::RankingsManager;

/// When the page last asked the server for the running week.
struct AskClock final : public virtual Object {
    // In the time manager's seconds. The page sets it at construction, and the running week's view
    // each time it asks.
    double lastAsked = 0;
};

namespace {

constexpr Point kPolaroidAt{0, -380};
constexpr double kPolaroidScale = 0.67;
constexpr Size kLineBox{700, 56};

// The running week.
constexpr double kTitleY = -215;
constexpr double kCountdownY = -160;
constexpr Rect kExplanationBox{-350, -105, 700, 80};
constexpr double kSeparatorY = -5;
constexpr double kPodiumY = 80;
constexpr double kPodiumPitch = 220;
constexpr double kPodiumSize = 200;
constexpr Size kCaptionBox{210, 50};
constexpr double kCaptionY = 185;
constexpr double kLaterPlacesY = 245;
constexpr Point kStripAt{0, 390};
constexpr int kStripSlots = 4;
constexpr Point kStripPitch{150, 0};

struct PodiumPlace {
    int text;
    std::string_view style;
};
// Looked up by place - 1, so the order of the rows is the order of the places.
constexpr std::array<PodiumPlace, 3> kPodium{
    {{1244, "title_and_time"}, {1245, "currency_premium_34"}, {1246, "buttons_orange_30"}}};

// The week that has ended.
constexpr Rect kDoneTextBox{-350, -185, 700, 80};
constexpr double kPlaceHeadingY = -95;
constexpr double kPlaceY = -40;
constexpr Point kPrizeAt{0, 110};
constexpr double kPrizeSize = 120;
constexpr double kBeamsAlpha = 0.8;
constexpr Rect kWithPrizeBox{-350, 200, 700, 60};
constexpr Point kCollectAt{0, 330};
constexpr int kCollectWidth = 422;
constexpr Rect kNoPrizeBox{-350, 60, 700, 120};
constexpr Point kShareAt{0, 440};
// Used when there is no prize: the share block moves up into the space that the prize and its
// button leave free.
constexpr Point kShareHigherAt{0, 250};

constexpr Point kListAt{0, -430};
constexpr double kListScale = 0.9;

/// A server that keeps naming a past end is asked again at most this often.
constexpr double kRetrySeconds = 60;

// Centres a box on the page's middle line, with y as its vertical middle. With the default box a y
// of -215 puts the corner at (-350, -243).
Ref<GUITextField> line(GUIContainer& parent, std::string_view text, std::string_view style, double y,
                       Size box = kLineBox) {
    auto field = parent.add(label(text, style, box), {-box.width / 2, y - box.height / 2});
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
    return field;
}

// Takes two steps: the ranking names its shelter category, and the category's behaviour holds the
// id of the text.
std::string categoryName(const Value& ranking) {
    const Value category = G::cnt->getData(T::CATEGORIES, ranking["shelter_category"]);
    return G::cnt->getLockit(category["behaviour"]["animal_category_text_id"]);
}

std::string withParameter(int text, const Value& parameter) {
    return link::LockitUtil::getTextWithParameters(G::cnt->getLockit(text), {parameter});
}

void addPolaroid(GUIContainer& parent, const Value& ranking) {
    parent.add(AnimalBookPieces::polaroid(ranking["img"].textOr(), kPolaroidScale), kPolaroidAt);
}

/// The running week: its deadline, its prizes by place, and the bands after them.
class WeeklyRankingPresentRewardsContent final : public GUIContainer {
public:
    WeeklyRankingPresentRewardsContent(Value data, Ref<AskClock> clock)
        : _data(std::move(data)), _clock(std::move(clock)) {}

    void dispose() override {
        // The timer and the rankings manager both call back into this object, so both let go of it
        // before the base class disposes of it.
        G::timeMgr->timer.removeOwner(this);
        G::rankingsMgr->unregisterListener(RankingsManager::CURRENT, this);
        GUIContainer::dispose();
    }

protected:
    void constructed() override {
        GUIContainer::constructed();
        // Listens first and then draws what is already known. With no answer yet the view stays
        // empty, and the first one to arrive builds it.
        G::rankingsMgr->registerListener(RankingsManager::CURRENT, this, [this](const Value& data) { build(data); });
        if (_data.isRecord())
            build(_data);
    }

private:
    void build(const Value& data) {
        // Each answer redraws the whole view. The old timer goes too, or two of them would drive
        // the new countdown.
        removeAllChildren(true);
        G::timeMgr->timer.removeOwner(this);
        _end = data["event_end"].toNumber();
        // Marks the new end as not yet seen running. If it already lies in the past, tick() then
        // treats it as a stale answer and waits before asking again.
        _counting = false;
        const Value id = data["ranking_id"];
        const Value ranking = G::cnt->getData(T::ANIMAL_RANKINGS, id);
        addPolaroid(*this, ranking);
        line(*this, withParameter(TextIds::RANKING_RUNNING, text::toLower(categoryName(ranking))), "describe_black_36",
             kTitleY);
        _countdown = line(*this, "", "book_text_ink_48", kCountdownY);
        GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::RANKING_EXPLANATION), "book_text_36", kExplanationBox)
            ->setHAlign(HAlign::Center);
        add(asset("book_dots_2"), {-183, kSeparatorY});
        add(asset("book_dots_2"), {180, kSeparatorY})->setScaleX(-1);
        addPodium(id);
        line(*this, G::cnt->getLockit(TextIds::PRIZES_FOR_LATER_PLACES), "book_text_36", kLaterPlacesY);
        add(make<RankingRewardsView>(id, kStripSlots, kStripPitch), kStripAt);
        // The first call fills the countdown label, which was added empty, and the timer starts
        // only if there is time left to count. An end that has passed is dealt with inside tick().
        if (tick())
            G::timeMgr->timer.add(this, [this] { tick(); });
    }

    void addPodium(const Value& id) {
        const Value rows = RankingsManager::getRewards(id);
        for (int place = 1; place <= 3; ++place) {
            // Places 1, 2 and 3 stand at -220, 0 and 220, from left to right.
            const double x = kPodiumPitch * (place - 2);
            // Only the first reward of a place is shown. A place without one keeps its caption and
            // leaves the spot above it blank.
            const Value prize = RankingsManager::getRewardsForPlace(place, rows)[0];
            if (prize.isList()) {
                add(make<RewardView>(prize)
                        ->setSize(kPodiumSize)
                        .setText("describe_36")
                        .allowAlpha()
                        .allowInfo()
                        .create(),
                    {x, kPodiumY});
            }
            const PodiumPlace& look = kPodium[place - 1];
            const auto caption =
                add(label(withParameter(TextIds::RANKING_PLACE, G::cnt->getLockit(look.text)), look.style, kCaptionBox),
                    {x - kCaptionBox.width / 2, kCaptionY - kCaptionBox.height / 2});
            caption->setHAlign(HAlign::Center);
            caption->setVAlign(VAlign::Middle);
        }
    }

    /// Answers whether the end still lies ahead.
    bool tick() {
        const double now = G::timeMgr->getCurrentTime();
        // Rounded down, so the last part of a second still counts: 0.4 seconds left gives 0 and
        // the week is running, while 0.2 seconds past the end gives -1 and it is over.
        const double left = std::floor(_end - now);
        // An end that is not a number shows a countdown of zero and answers false, so neither a
        // timer nor a request follows. The view then waits for the next answer.
        if (left >= 0 || std::isnan(left)) {
            _counting = !std::isnan(left);
            // An end too far ahead for the clock's seconds shows as the longest wait there is, not a wrapped one.
            const std::int32_t seconds =
                std::isnan(left) ? 0 : toInt32(std::min(left, double{std::numeric_limits<std::int32_t>::max()}));
            _countdown->setText(
                withParameter(TextIds::RANKING_ENDS_IN, link::LockitUtil::getFormattedTimeText(seconds)));
            return !std::isnan(left);
        }
        _countdown->setText(withParameter(TextIds::RANKING_ENDS_IN, link::LockitUtil::getFormattedTimeText(0)));
        // A week that ran out on the screen is asked after at once; only an answer whose end had already passed
        // waits, so that such a server is not asked every second.
        if (!std::exchange(_counting, false) && now - _clock->lastAsked < kRetrySeconds) {
            // Registered as a named member so that has() can find it and it is not added twice.
            // Suppose the last request went out at 1000 and an answer with a past end comes at
            // 1002: retick() then runs until 1060, when the branch is no longer taken and the
            // server is asked again.
            if (!G::timeMgr->timer.has(this, &WeeklyRankingPresentRewardsContent::retick))
                G::timeMgr->timer.add(this, &WeeklyRankingPresentRewardsContent::retick);
            return false;
        }
        // Timer and clock are settled before the request goes out. The answer calls build(), which
        // starts a new timer if the new end lies ahead, and that timer must not be removed
        // afterwards.
        G::timeMgr->timer.removeOwner(this);
        _clock->lastAsked = now;
        G::rankingsMgr->request(RankingsManager::CURRENT);
        return false;
    }

    void retick() { tick(); }

    // Only what was known when the view was made; later answers go straight to build().
    Value _data;
    Ref<AskClock> _clock;
    double _end = 0;
    /// Whether the countdown has shown time left.
    bool _counting = false;
    // Belongs to the latest build() and is replaced with the rest of the view.
    Ref<GUITextField> _countdown;
};

/// The final place of a week that has ended, and its prize to collect.
class WeeklyRankingCollectRewardsContent final : public AlertInteractiveReceiver {
public:
    explicit WeeklyRankingCollectRewardsContent(Ref<economy::AlertUri> parent) : _parentUri(std::move(parent)) {}

protected:
    void constructed() override {
        AlertInteractiveReceiver::constructed();
        const auto path = make<economy::AlertUri>();
        path->setParent(_parentUri);
        setUri(*path);
        const Ref<economy::AlertNode> node = G::alertsMgr->obtain(_uri->getGlobal());
        const Value params = node ? node->params() : Value::record();
        const Value rewards = node ? node->rewards() : Value::list();
        const Value ranking = G::cnt->getData(T::ANIMAL_RANKINGS, params["ranking_type"]);
        addPolaroid(*this, ranking);
        line(*this, withParameter(TextIds::RANKING_OVER, text::toLower(categoryName(ranking))), "describe_black_36",
             kTitleY);
        GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::RANKING_THANKS), "book_text_36", kDoneTextBox)
            ->setHAlign(HAlign::Center);
        line(*this, G::cnt->getLockit(TextIds::YOUR_FINAL_PLACE), "book_text_36", kPlaceHeadingY);
        line(*this, withParameter(TextIds::RANKING_PLACE, params["ranking_place"].toInt32()), "book_text_ink_48",
             kPlaceY);
        const auto share = make<ShareView>("animal_ranking_completed",
                                           Value::list({categoryName(ranking), params["ranking_place"].toInt32()}));
        if (rewards.empty()) {
            GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::NO_PRIZE), "book_text_36", kNoPrizeBox)
                ->setHAlign(HAlign::Center);
            add(share, kShareHigherAt);
            // With nothing to collect there is no button that could clear the alert, so showing
            // the result clears it.
            unregister();
            return;
        }
        add(share, kShareAt);
        const auto beams = add(UIAnimations::getSpinningBeamsAnimation(kBeamsAlpha), kPrizeAt);
        beams->setMouseEnabled(false);
        // Only the first reward is drawn.
        add(make<RewardView>(rewards[0])->setSize(kPrizeSize).setText("describe_36").allowAlpha().create(), kPrizeAt);
        GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::YOUR_PRIZE), "book_text_36", kWithPrizeBox)
            ->setHAlign(HAlign::Center);
        const auto collect =
            add(button("button_green", kCollectWidth, TextIds::COLLECT_PRIZE, "buttons_40"), kCollectAt);
        collect->containerId = ControlIds::COLLECT;
        collect->tapped.add(this, [this] {
            // Collecting means clearing the alert. The book closes after that, and as its pages
            // are made anew at each opening, the next one chooses its view afresh.
            unregister();
            Book::closeCurrent();
        });
    }

private:
    Ref<economy::AlertUri> _parentUri;
};

} // namespace

void RankingRewardsPageContent::constructed() {
    PageContent::constructed();
    _throbber = make<Throbber>();
    _askClock = make<AskClock>();
    // The chapter sends its request right after making its pages, so the clock starts as if this
    // page had asked. An answer with a past end therefore waits its minute from here.
    _askClock->lastAsked = G::timeMgr->getCurrentTime();
    G::rankingsMgr->registerListener(RankingsManager::CURRENT, this, &RankingRewardsPageContent::onRanking);
}

// Does not redraw: the running week's view listens for itself. The answer is kept for views that
// are built later.
void RankingRewardsPageContent::onRanking(const Value& data) {
    _latest = data;
    _throbber->hide();
}

void RankingRewardsPageContent::open(int alignment) {
    PageContent::open(alignment);
    showBookPageNumber(*this);
    _holder = add(make<GUIContainer>());
    // Hung on the page's own node and not in the holder, because update() empties the holder and
    // would take the throbber with it.
    node().addChild(*_throbber);
    update();
    G::alertsMgr->onAlertAdded.add(this, &RankingRewardsPageContent::onAlertAdded);
}

// Throws the current view away and chooses again. Needs the holder, so it may run only between
// open() and close().
void RankingRewardsPageContent::update() {
    _holder->removeAllChildren(true);
    // Undefined means that no answer has come yet; onRanking() hides the throbber again.
    if (_latest.isUndefined())
        _throbber->show({0, 0});
    const Ref<Page> holder = page.lock();
    if (holder && G::alertsMgr->isValid(holder->uri->getGlobal()))
        _holder->add(make<WeeklyRankingCollectRewardsContent>(holder->uri));
    else
        _holder->add(make<WeeklyRankingPresentRewardsContent>(_latest, _askClock));
}

// Hears of alerts anywhere in the game and redraws only if there is one under this page's uri. So
// when the result of a week arrives while the page is open, the running week gives way to the
// prize view.
void RankingRewardsPageContent::onAlertAdded() {
    const Ref<Page> holder = page.lock();
    if (holder && G::alertsMgr->obtain(holder->uri->getGlobal()))
        update();
}

void RankingRewardsPageContent::close() {
    // Goes first, so that no alert can call update() once the holder is gone.
    G::alertsMgr->onAlertAdded.removeOwner(this);
    _throbber->hide();
    // The throbber is made once and used again at the next opening, so it is taken off the node
    // before the base class closes the page.
    if (const Ref<vexlin::Node> parent = _throbber->parent())
        parent->removeChild(*_throbber);
    PageContent::close();
    _holder = nullptr;
}

void RankingRewardsPageContent::dispose() {
    // Paired with constructed(), not with open(): the page goes on hearing answers while it is
    // closed.
    G::rankingsMgr->unregisterListener(RankingsManager::CURRENT, this);
    PageContent::dispose();
}

void RankingPageContent::constructed() {
    PageContent::constructed();
    // Only keeps the answer; the list is handed the latest one when the page opens.
    G::rankingsMgr->registerListener(RankingsManager::CURRENT, this, [this](const Value& data) { _latest = data; });
}

void RankingPageContent::open(int alignment) {
    PageContent::open(alignment);
    showBookPageNumber(*this);
    const Ref<Page> holder = page.lock();
    const auto list =
        add(make<RankingDefaultView>(std::string(RankingsManager::CURRENT), _latest), kListAt, kListScale);
    // The list gets a path directly under the page's uri, with no segment added. If the page is
    // gone it is still drawn, without one.
    if (holder) {
        const auto path = make<economy::AlertUri>();
        path->setParent(holder->uri);
        list->setUri(*path);
    }
}

void RankingPageContent::dispose() {
    G::rankingsMgr->unregisterListener(RankingsManager::CURRENT, this);
    PageContent::dispose();
}

} // namespace zanderly::ui
