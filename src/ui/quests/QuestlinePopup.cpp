#include "gui/Elements.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEntry.h"
#include "ui/quests/QuestCard.h"
#include "ui/quests/RewardRow.h"

#include <deque>

namespace zanderly::ui {
namespace {

using questline::QuestSlot;

constexpr std::string_view kSwipeId = "questline_popup_swipe";

constexpr double kBackdropScale = 10;
constexpr Rect kTitleBox{-800, -720, 1600, 120};
constexpr Rect kProgressBox{-600, -600, 1200, 70};

// The carousel: position 1, the middle one, stands at the popup's middle.
constexpr double kItemSpacing = 636;
constexpr Point kCarouselAt{-kItemSpacing, -150};
constexpr int kVisibleItems = 3;
/// How far below the middle card an item rides at each position, and how opaque it is: only the three visible
/// positions show, so that a wide screen shows no more cards than the narrowest, all between the arrows. The cards
/// beside them stay built. One that slides in stays clear while its title passes the counters in the HUD's corners,
/// and fades in over the last seventh of its way (one that slides out fades over the first): its opacity runs on past
/// 0 to the place beside the three, and an opacity of 0 or less hides it.
struct ArcPlace {
    int position;
    double drop;
    double alpha;
};
constexpr double kFadingWay = 1.0 / 7;
constexpr double kBesideAlpha = 1 - 1 / kFadingWay;
constexpr ArcPlace kArc[] = {{-2, 132, 0}, {-1, 88, kBesideAlpha}, {0, 44, 1}, {1, 0, 1},
                             {2, 44, 1},   {3, 88, kBesideAlpha},  {4, 132, 0}};
/// Inside the narrowest screen, and clear of the side cards.
constexpr double kArrowX = 960;
constexpr double kArrowY = -190;
constexpr double kSwipeSpeed = 1;
// Stage pixels, unscaled, between which a swipe may start.
constexpr double kSwipeTop = 100;
constexpr double kSwipeBottom = 990;

// The strip of additional rewards at the bottom.
constexpr Point kStripAt{0, 600};
constexpr Rect kRewardsLabelBox{-600, 450, 1200, 60};
constexpr Rect kRewardsExplanationBox{-600, 510, 1200, 50};
constexpr Point kRewardRowAt{-18, 650};
constexpr RewardRowStyle kRewardRow{.spacing = 252, .amountStyle = "describe_black_40"};
constexpr Point kQuestlineIconAt{-780, 590};
constexpr double kQuestlineIconDegrees = -10.5;
constexpr double kQuestlineIconScale = 1.6;

/// Draws nothing: it lets the first and the last quest stand in the middle.
class EmptySlot final : public gui::GUIContainer, public gui::IScrollableItem {
public:
    void show() override {}
    void hide() override {}
};

/// A card still to animate, and its place in the questline's quest list.
struct QuestAnimationCompleteData {
    const int index;
    const Ref<QuestSlot> slot;
};

/// One questline: its quests as a carousel of cards and the rewards of the whole. It plays the completion of the
/// quests it is given, one after another in the questline's order, and grants each reward halfway through; whatever is
/// still unrewarded when it closes is granted then.
class QuestlinePopup final : public PopupWindow {
public:
    QuestlinePopup(quests::Questline& questline, std::optional<std::string> selectedQuest, Value completedQuests)
        : _questline(questline), _selectedQuest(selectedQuest.value_or("")),
          _unrewardedQuests(completedQuests.isList() ? completedQuests : Value(nullptr)) {}

    Ref<gui::GUIImage> getBlend() override { return backdrop("window_quests_blende", kBackdropScale); }
    bool isBlendSwipeActive() const override { return false; }

    quests::Questline& getQuestline() const { return *_questline; }

    void dispose() override;

private:
    void constructed() override;
    void beforeRemove() override;
    void addHeader();
    void addRewardsStrip();
    void addCarousel();
    void updateArrows();
    void onCompleteAnimation();
    void onQuestRewardToGrant(const std::string& questId);
    void onQuestlineCompleted(const std::string& questlineId);
    int doneCount() const;

    bool onSwipeStart(Point stagePoint);
    void onSwipeEnd(const gui::Swipe& swipe);

    Ref<quests::Questline> _questline;
    std::string _selectedQuest;
    Signal<const std::string&> _onQuestRewardGranted;
    Ref<gui::GUIScrollView> _scrollView;
    Ref<gui::GUITrigger> _leftArraw;
    Ref<gui::GUITrigger> _rightArrow;
    Ref<gui::GUITextField> _subHeadlineText;
    Ref<gui::GUITrigger> _closeButton;
    std::deque<QuestAnimationCompleteData> _completedQuests;
    Value _unrewardedQuests;
    int _nextActiveQuestIndex = -1;
    Weak<quests::QuestManager> _questManager;
};

void QuestlinePopup::constructed() {
    PopupWindow::constructed();
    _onQuestRewardGranted.add(this, &QuestlinePopup::onQuestRewardToGrant);
    addHeader();
    addRewardsStrip();
    addCarousel();
}

void QuestlinePopup::addHeader() {
    add(gui::label(G::cnt->getLockit(_questline->data()["title_text_id"]), "vignette_yellow_95", kTitleBox.size()),
        kTitleBox.topLeft())
        ->setVAlign(gui::VAlign::Middle);
    _closeButton = addCloseButton();
}

void QuestlinePopup::addRewardsStrip() {
    add(gui::asset("quests_rewards_strip"), kStripAt)->setMouseEnabled(false);
    add(gui::label(TextIds::QUESTLINE_REWARDS, "buttons_40", kRewardsLabelBox.size()), kRewardsLabelBox.topLeft());
    add(gui::label(TextIds::FOR_FINISHING_EVERY_QUEST, "describe_black_36", kRewardsExplanationBox.size()),
        kRewardsExplanationBox.topLeft());
    add(rewardRow(_questline->data()["rewards"], kRewardRow), kRewardRowAt);
    const Ref<gui::GUIContainer> icon = _questline->getQuestIcon(kQuestlineIconDegrees);
    icon->setMouseEnabled(false);
    add(icon, kQuestlineIconAt, kQuestlineIconScale);
}

void QuestlinePopup::addCarousel() {
    _scrollView = add(make<gui::GUIScrollView>(), kCarouselAt);
    _scrollView->initialize({kItemSpacing, 0}, kVisibleItems);
    for (const auto& [position, drop, alpha] : kArc)
        _scrollView->setPositionParams(position, {.alpha = alpha, .y = drop});
    _scrollView->addScrollableItem(*make<EmptySlot>());
    const std::vector<std::string>& questIds = _questline->quests();
    for (std::size_t index = 0; index < questIds.size(); ++index) {
        const std::string& id = questIds[index];
        const auto slot = make<QuestSlot>(_questline->getQuestData(id), *_questline, _onQuestRewardGranted);
        const int i = static_cast<int>(index);
        if (_unrewardedQuests.contains(id)) {
            _completedQuests.push_back({i, slot});
        } else if ((!_selectedQuest.empty() && _selectedQuest == id) ||
                   (_nextActiveQuestIndex < 0 &&
                    (_questline->isQuestActive(id) || _questline->isQuestUnrewarded(id)))) {
            _nextActiveQuestIndex = i;
            slot->isFirstActive(true);
        }
        _scrollView->addScrollableItem(*slot);
    }
    _scrollView->addScrollableItem(*make<EmptySlot>());

    _subHeadlineText =
        add(gui::label(G::cnt->getLockit(TextIds::QUESTS_DONE) + text::format("{}/{}", doneCount(), questIds.size()),
                       "numbers_50", kProgressBox.size()),
            kProgressBox.topLeft());
    _rightArrow = add(make<gui::GUITrigger>()->setStyle("gui_quests_arrow").create(), {kArrowX, kArrowY});
    _rightArrow->tapped.add(this, [this] { _scrollView->moveByOneItem(-1); });
    _leftArraw = add(make<gui::GUITrigger>()->setStyle("gui_quests_arrow").create(), {-kArrowX, kArrowY});
    _leftArraw->setScaleX(-1);
    _leftArraw->tapped.add(this, [this] { _scrollView->moveByOneItem(1); });

    if (_completedQuests.empty() && _nextActiveQuestIndex >= 0)
        _scrollView->goToChildWithIndex(_nextActiveQuestIndex);
    _scrollView->updateSignal().add(this, &QuestlinePopup::updateArrows);
    updateArrows();
    showed.addOnce(this, &QuestlinePopup::onCompleteAnimation);
}

int QuestlinePopup::doneCount() const {
    return static_cast<int>(std::ranges::count_if(_questline->quests(), [this](const std::string& id) {
        return _questline->isQuestRewarded(id) || _questline->isQuestUnrewarded(id);
    }));
}

void QuestlinePopup::updateArrows() {
    const int selected = _scrollView->getSelectedChildIndex();
    const int quests = static_cast<int>(_questline->quests().size());
    _leftArraw->setVisible(selected > 0);
    _rightArrow->setVisible(selected < quests - 1 && _scrollView->getChildrenAmount() > kVisibleItems);
}

void QuestlinePopup::onCompleteAnimation() {
    if (isRemoved())
        return;
    if (!_completedQuests.empty()) {
        const QuestAnimationCompleteData next = _completedQuests.front();
        _completedQuests.pop_front();
        _scrollView->goToChildWithIndex(next.index);
        updateArrows();
        next.slot->animateComplete([self = Weak<QuestlinePopup>(this)] {
            if (const Ref<QuestlinePopup> popup = self.lock())
                popup->onCompleteAnimation();
        });
        return;
    }
    G::swipeUtil->registerForSwiping(
        this, kSwipeId, gui::SwipeAxis::X,
        {.start = [this](Point at) { return onSwipeStart(at); },
         .move = [this](const gui::Swipe& swipe) { _scrollView->moveBy(swipe.swipeOffset); },
         .end = [this](const gui::Swipe& swipe) { onSwipeEnd(swipe); }});
    _questManager = G::questMgr;
    if (G::questMgr)
        G::questMgr->questlineCompleted.add(this, &QuestlinePopup::onQuestlineCompleted);
    _scrollView->moveToItem(_nextActiveQuestIndex);
}

bool QuestlinePopup::onSwipeStart(Point stagePoint) {
    if (stagePoint.y <= kSwipeTop || stagePoint.y >= kSwipeBottom)
        return false;
    _scrollView->stop();
    return true;
}

void QuestlinePopup::onSwipeEnd(const gui::Swipe& swipe) {
    if (swipe.timeOffset != 0 && std::abs(swipe.swipeOffset / swipe.timeOffset) > kSwipeSpeed)
        _scrollView->moveByOneItem(swipe.swipeOffset);
    else
        _scrollView->alignToNearestPosition();
}

void QuestlinePopup::onQuestRewardToGrant(const std::string& questId) {
    // Each id leaves the list before it is granted, so that none is granted twice.
    if (!_unrewardedQuests.isList() || !_unrewardedQuests.contains(questId))
        return;
    _unrewardedQuests.erase(_unrewardedQuests.indexOf(questId));
    if (_questline->isQuestUnrewarded(questId))
        _questline->grantReward(questId);
}

void QuestlinePopup::onQuestlineCompleted(const std::string& questlineId) {
    if (questlineId == _questline->data()["id"].toText())
        handleClose();
}

void QuestlinePopup::beforeRemove() {
    // What is left includes a card whose reward moment has not come yet. With nothing left, a complete questline is
    // still cleaned here, since no later grant will do it.
    const Value left = std::exchange(_unrewardedQuests, Value::list());
    _questline->grantRemaining(left.isList() ? left : Value::list());
}

void QuestlinePopup::dispose() {
    _onQuestRewardGranted.removeAll();
    G::swipeUtil->unregisterFromSwiping(this, kSwipeId);
    if (const Ref<quests::QuestManager> manager = _questManager.lock())
        manager->questlineCompleted.remove(this, &QuestlinePopup::onQuestlineCompleted);
    PopupWindow::dispose();
}

const PopupEntry<QuestlinePopup, quests::Questline&, std::optional<std::string>, Value>
    kEntry(PopupEnum::QUESTLINE_POPUP);

} // namespace
} // namespace zanderly::ui
