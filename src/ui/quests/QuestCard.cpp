/*
 * Builds one quest's card and plays its completion. The card is made whole from the quest's state
 * each time it is shown and emptied when it is hidden; between the two, its requirement squares
 * follow their listeners. A square that completes calls back to the card, which moves the idle
 * hint to the next open requirement. While a completion animation runs it owns the content:
 * showing and hiding then only set a flag, and the end of the animation rebuilds the normal card
 * if that flag says it is still shown.
 */
#include "ui/quests/QuestCard.h"

#include "gui/Elements.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "quests/core/Quest.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/hints/InactivityHint.h"

namespace zanderly::ui::questline {
namespace {

// The card, seen from its middle.
constexpr Rect kTitleBox{-290, -330, 580, 90};
constexpr Point kFrameAt{0, -40};
constexpr double kGlowScale = 2;
constexpr Point kLockAt{0, 130};
constexpr double kBigTickScale = 2;
constexpr Rect kRequirementsLabelBox{-290, 190, 580, 56};
constexpr double kRequirementsY = 392;
constexpr double kRequirementSpacing = 173;
/// Seen from a requirement's button.
constexpr Point kRequirementIconAt{-10, -40};
constexpr Rect kProgressArea{0, 78, 160, 56};
/// Where the idle hint stands over the requirement's button; its fingertip reaches on, down into the button.
constexpr double kHintY = 260;
/// How far the hand reaches to each side of its finger, and the room left between it and the words beside it.
constexpr double kHandHalfWidth = 80;
constexpr double kToDoGap = 16;
constexpr double kGreyContrast = 1;
constexpr double kGreyBrightness = 0.05;

// The completion animation, in seconds from its start.
constexpr double kBeamsScale = 4;
constexpr double kStarsScale = 0.5;
// The ticks share this span evenly: three of them take 0.25 s each and start at 0, 0.25 and 0.5 s.
constexpr double kTicksEnd = 0.75;
constexpr double kTickStartScale = 3;
// Earlier than kTicksEnd, so the row starts to fade while the last tick is still landing. The
// reward signal goes out at this moment too.
constexpr double kRowOutAt = 0.65;
constexpr double kRowFadeSeconds = 0.25;
constexpr double kRowSlideSeconds = 0.5;
constexpr double kRowSlide = 100;
// The row has finished sliding by 1.15 s, which leaves the picture alone for 1.5 s. The big tick
// then fades in until 2.85 s and shrinks from 2.75 to 3.05 s, where the timeline ends.
constexpr double kBigTickInAt = 2.65;
constexpr double kBigTickFadeSeconds = 0.2;
constexpr double kBigTickShrinkAt = 2.75;
constexpr double kBigTickShrinkSeconds = 0.3;
constexpr double kBigTickStartScale = 6;

// Centres the row on x = 0 for any count: three requirements stand at -173, 0 and 173, two at
// -86.5 and 86.5. Both numbers become doubles first, since an unsigned difference would wrap for
// the places left of the middle and an integer division would lose the half.
double requirementX(std::size_t index, std::size_t count) {
    return (static_cast<double>(index) - (static_cast<double>(count) - 1) / 2) * kRequirementSpacing;
}

/// The quest's title, in the same place whatever the card's state, while it animates too.
Ref<gui::GUITextField> cardTitle(const Value& questData, std::string_view style) {
    Ref<gui::GUITextField> title = gui::label(G::cnt->getLockit(questData["title_text_id"]), style, kTitleBox.size());
    title->setVAlign(gui::VAlign::Middle);
    title->setMouseEnabled(false);
    return title;
}

// Used by a met requirement and by the completion animation, so the squares look the same when the
// animation's content replaces the card's.
Ref<gui::GUIContainer> hollowSquare() {
    auto square = make<gui::GUIContainer>();
    square->add(gui::asset("container_sqr_blue_hollow", gui::kWithAlpha));
    return square;
}

} // namespace

/// One requirement on an active card: its progress while it is open, a tick once it is met.
class RequirementSlot final : public gui::GUIContainer {
public:
    // The listener may be null, when the quest has none for this id; the slot then starts out
    // ticked.
    RequirementSlot(Value data, Ref<quests::RequirementListener> requirement, std::function<void()> completeCallback)
        : _data(std::move(data)), _completeCallback(std::move(completeCallback)), _requirement(std::move(requirement)) {
    }

    // Null counts as met: the slot drops its listener once the requirement completes, so a missing
    // listener is the lasting mark of completion.
    bool isCompleted() const { return !_requirement || _requirement->isCompleted(); }

    // The listener is shared and may outlive this slot, so the subscriptions must end here.
    void dispose() override {
        stopListening();
        GUIContainer::dispose();
    }

private:
    // Chooses between the tick and the live button. A requirement that is already met is never
    // subscribed to, so the complete callback runs only for one that completes while the slot
    // exists.
    void constructed() override {
        GUIContainer::constructed();
        if (isCompleted()) {
            _requirement = nullptr;
            showComplete();
            return;
        }
        _trigger = make<gui::GUITrigger>();
        _trigger->setStyle("trigger_sqr_showme")
            .setIcon(_requirement->getIconPath(), kRequirementIconAt)
            .addTextField("buttons_40", gui::HAlign::Center, gui::VAlign::Middle, kProgressArea)
            .create();
        _trigger->containerId = _data["id"].toText();
        _trigger->tapped.add(this, [this] {
            if (_requirement)
                _requirement->showMe();
        });
        add(_trigger);
        updateText();
        // Both signals lead to one handler, which reads the state itself, so it doesn't matter
        // which of them reports the completion first.
        _requirement->updated.add(this, &RequirementSlot::update);
        _requirement->completed.add(this, &RequirementSlot::update);
    }

    void update() {
        if (disposed() || !_requirement)
            return;
        updateText();
        if (!_requirement->isCompleted())
            return;
        // The order counts: stopListening needs the pointer, so it comes before the reset. The
        // callback comes last, when the slot already reads as completed and the card's search for
        // an open requirement passes over it.
        stopListening();
        _requirement = nullptr;
        discard(_trigger);
        showComplete();
        if (_completeCallback)
            _completeCallback();
    }

    void updateText() {
        _trigger->setText(text::format("{}/{}", _requirement->getProgress(), _requirement->getRequired()));
    }

    void showComplete() {
        add(hollowSquare());
        add(gui::asset("gui_icon_flat_ok_big"));
    }

    void stopListening() {
        if (_requirement) {
            _requirement->updated.remove(this, &RequirementSlot::update);
            _requirement->completed.remove(this, &RequirementSlot::update);
        }
    }

    Value _data;
    std::function<void()> _completeCallback;
    Ref<quests::RequirementListener> _requirement;
    Ref<gui::GUITrigger> _trigger;
};

/// The completion animation of one card, built on the card's content.
class QuestAnimationCompleteHandler final : public virtual Object {
public:
    /// Once, at the moment of the reward.
    Signal<> onDropTime;

    explicit QuestAnimationCompleteHandler(Value questData) : _questData(std::move(questData)) {}

    // Puts the frame, picture, title and squares where the card has them, so the change of content
    // doesn't show. It must run before start, which animates the row and ticks made here.
    QuestAnimationCompleteHandler& setup(gui::GUIContainer& container) {
        container.add(gui::asset("window_quests_container_big"), kFrameAt);
        container.add(gui::asset(_questData["img"].toText()), kFrameAt);
        container.add(cardTitle(_questData, "title_and_time"), kTitleBox.topLeft());

        _row = container.add(make<gui::GUIContainer>());
        _row->add(gui::label(TextIds::TO_DO, "buttons_40", kRequirementsLabelBox.size()),
                  kRequirementsLabelBox.topLeft());
        const Value requirements = _questData["requirements"];
        for (std::size_t index = 0; index < requirements.size(); ++index) {
            const Point at{requirementX(index, requirements.size()), kRequirementsY};
            _row->add(hollowSquare(), at);
            const Ref<gui::GUIImage> tick = _row->add(gui::asset("gui_icon_flat_ok_big", gui::kWithAlpha), at);
            // Each tick waits unseen at three times its size; start fades it in while it shrinks
            // to 1.
            tick->setAlpha(0);
            tick->setScale(kTickStartScale);
            _ticks.push_back(tick);
        }
        _bigTick = container.add(gui::asset("gui_icon_flat_ok_big", gui::kWithAlpha), kFrameAt);
        _bigTick->setAlpha(0);
        _bigTick->setScale(kBigTickStartScale);
        return *this;
    }

    void start(std::function<void()> callback) {
        _callback = std::move(callback);
        _animationTimeline = platform::timeline(*this);
        // The lower bound of 1 keeps the division off zero for a quest without requirements.
        const double tickSeconds = kTicksEnd / std::max<double>(1, static_cast<double>(_ticks.size()));
        for (std::size_t index = 0; index < _ticks.size(); ++index)
            _animationTimeline->insert(platform::tween(*_ticks[index], tickSeconds).scale(1).alpha(1),
                                       static_cast<double>(index) * tickSeconds);
        // A call with no delay of its own, placed on the timeline, so the reward signal is timed
        // by the animation itself.
        _animationTimeline->insert(platform::delayedCall(this, 0, [this] { onDropTime.dispatch(); }), kRowOutAt);
        _animationTimeline->insert(platform::tween(*_row, kRowFadeSeconds).alpha(0), kRowOutAt);
        _animationTimeline->insert(platform::tween(*_row, kRowSlideSeconds).y(_row->y() + kRowSlide), kRowOutAt);
        _animationTimeline->insert(platform::tween(*_bigTick, kBigTickFadeSeconds).alpha(1), kBigTickInAt);
        _animationTimeline->insert(platform::tween(*_bigTick, kBigTickShrinkSeconds).scale(kBigTickScale),
                                   kBigTickShrinkAt);
        _animationTimeline->completed.add(this, [this] {
            // The member is emptied before the call, so the callback runs at most once. The local
            // copy also keeps the function alive while it runs, because the card's callback calls
            // destroy, which clears the member.
            if (const auto callback = std::exchange(_callback, nullptr))
                callback();
        });
    }

    // Ends the animation at any point. If that is before the drop time, onDropTime is not raised,
    // and a callback that hasn't run yet is dropped.
    void destroy() {
        platform::cancel(_animationTimeline);
        onDropTime.removeAll();
        _callback = nullptr;
    }

private:
    Value _questData;
    std::function<void()> _callback;
    Ref<platform::Timeline> _animationTimeline;
    Ref<gui::GUIContainer> _row;
    std::vector<Ref<gui::GUIImage>> _ticks;
    Ref<gui::GUIImage> _bigTick;
};

// The signal is kept by reference, so its owner must outlive the card, while the questline is held
// by a Ref.
QuestSlot::QuestSlot(Value questData, quests::Questline& questline, Signal<const std::string&>& onRewardGranted)
    : _questData(std::move(questData)), _questline(questline), _onRewardGranted(onRewardGranted) {}

QuestSlot::State QuestSlot::state() const {
    const std::string id = questId();
    // The lock is tested first, so a locked quest shows as locked whatever the questline says of
    // it. Active is what remains when no other test applies.
    if (!G::unlockMgr->isUnlocked(_questData["locks"]))
        return State::Locked;
    if (_questline->isQuestRewarded(id) || _questline->isQuestUnrewarded(id))
        return State::Completed;
    return State::Active;
}

void QuestSlot::show() {
    // Set even during an animation, whose end reads it to decide whether to build the card again.
    _shown = true;
    if (!_animHandler)
        build();
}

void QuestSlot::hide() {
    _shown = false;
    // A card that is animating keeps its pictures until the animation ends.
    if (!_animHandler)
        clearContent();
}

void QuestSlot::build() {
    clearContent();
    _container = add(make<gui::GUIContainer>());
    // Read once, so all parts of the card agree. A later change of state shows only at the next
    // build.
    const State look = state();
    const Ref<gui::GUIImage> glow = _container->add(gui::asset("window_quests_container_glow"), kFrameAt, kGlowScale);
    glow->setMouseEnabled(false);
    glow->setVisible(look == State::Active);
    _questGiverContainer = _container->add(gui::asset("window_quests_container_big"), kFrameAt);
    _questGiverImg = _container->add(gui::asset(_questData["img"].toText()), kFrameAt);
    _questGiverImg->setMouseEnabled(false);
    const bool locked = look == State::Locked;
    _container->add(cardTitle(_questData, locked ? "buttons_30" : "title_and_time"), kTitleBox.topLeft());

    // A locked card gets no tap handler, requirement slots or hint holder, and without a holder
    // setupAttachment does nothing.
    if (locked) {
        _questGiverContainer->grayOut(kGreyContrast, kGreyBrightness);
        _questGiverImg->grayOut(kGreyContrast, kGreyBrightness);
        _questGiverContainer->setMouseEnabled(false);
        _container->add(gui::asset("gui_icon_lock"), kLockAt)->setMouseEnabled(false);
        return;
    }
    _questGiverContainer->containerId = questId();
    // Reached by completed and active cards alike, so both can open the detail popup.
    _questGiverContainer->onTap(this, &QuestSlot::openDetail);
    if (look == State::Completed) {
        _container->add(gui::asset("gui_icon_flat_ok_big"), kFrameAt, kBigTickScale)->setMouseEnabled(false);
        return;
    }
    addRequirements();
    // Only now do all the slots exist, among which it looks for the first open one.
    setupAttachment();
}

void QuestSlot::addRequirements() {
    // Without a live quest each slot gets a null listener and so shows as met.
    const Ref<quests::Quest> quest = _questline->getQuest(questId());
    const Value requirements = _questData["requirements"];
    for (std::size_t index = 0; index < requirements.size(); ++index) {
        const std::string id = requirements[index].toText();
        Ref<quests::RequirementListener> listener = quest ? quest->getRequirement(id) : nullptr;
        // The callback holds the card weakly: the card owns the slot and the slot owns the
        // callback, so a strong reference would close a cycle and keep them all alive.
        const auto slot = make<RequirementSlot>(G::cnt->getData(T::REQUIREMENTS, id), std::move(listener),
                                                [self = Weak<QuestSlot>(this)] {
                                                    if (const Ref<QuestSlot> card = self.lock())
                                                        card->setupAttachment();
                                                });
        _requirementSlots.push_back(_container->add(slot, {requirementX(index, requirements.size()), kRequirementsY}));
    }
    // The words are drawn after the hand, and stand beside it while it points at a button.
    _hintHolder = _container->add(make<gui::GUIContainer>());
    _hintHolder->setMouseEnabled(false);
    _toDo = _container->add(gui::label(TextIds::TO_DO, "buttons_40", kRequirementsLabelBox.size()),
                            kRequirementsLabelBox.topLeft());
    _toDo->setMouseEnabled(false);
    // The width of the words is needed to place them beside the hand, so the placing is repeated
    // once the text is laid out.
    _toDo->whenLaidOut(*this, [this] { placeToDo(); });
}

void QuestSlot::placeToDo() {
    if (!_toDo)
        return;
    const double ink = _toDo->getProperTextWidth();
    double middle = kRequirementsLabelBox.center().x;
    // Without a hint, or before the text has a width, the words stay in the middle of the box.
    if (_hintX && ink > 0) {
        // Right of the hand where the card has room, else left of it.
        const double clear = kHandHalfWidth + kToDoGap + ink / 2;
        // For words 200 wide, clear is 80 + 16 + 100 = 196. A hand at -173 puts their middle at
        // 23, and their right end at 123 fits within 290. A hand at 0 would put that end at 296,
        // so they go left, to -196.
        middle = *_hintX + clear + ink / 2 <= kRequirementsLabelBox.right() ? *_hintX + clear : *_hintX - clear;
    }
    // The label keeps the full width of its box, so its left edge goes 290 to the left of the
    // wanted middle.
    _toDo->setX(middle - kRequirementsLabelBox.width / 2);
}

// Points the idle hint at the first open requirement, and only on the card marked as first active.
// It runs after each build and each completion, and detaches the old hint first, so that the hint
// moves along. With nothing left open there is no hint and the words return to the middle. A
// changed first-active mark takes effect at the next run.
void QuestSlot::setupAttachment() {
    if (!_hintHolder)
        return;
    InactivityHint::detach(*_hintHolder);
    _hintX.reset();
    if (_isFirstActive) {
        for (const Ref<RequirementSlot>& slot : _requirementSlots) {
            if (!slot->isCompleted()) {
                InactivityHint::attach(*_hintHolder, {.at = {slot->x(), kHintY}});
                _hintX = slot->x();
                break;
            }
        }
    }
    placeToDo();
}

void QuestSlot::clearContent() {
    // The hint is detached while its holder is still part of the container discarded below. With
    // the holder and the words set to null, a late setupAttachment or placeToDo returns at once.
    if (const Ref<gui::GUIContainer> holder = std::exchange(_hintHolder, nullptr))
        InactivityHint::detach(*holder);
    _requirementSlots.clear();
    _toDo = nullptr;
    _hintX.reset();
    _questGiverImg = nullptr;
    _questGiverContainer = nullptr;
    discard(_container);
}

void QuestSlot::openDetail() {
    // Completed cards can be tapped too, but the tap counts only while the questline is active.
    if (!_questline->isActive())
        return;
    G::popwMgr->addPopup(PopupEnum::QUEST_DETAIL_POPUP, questId(), *_questline);
    G::popwMgr->removeCurrentPopup();
}

void QuestSlot::animateComplete(std::function<void()> callback) {
    // Beams and stars are added to the card itself, so clearContent, which discards only the
    // container, leaves them in place.
    const auto beams = UIAnimations::getSpinningBeamsAnimation();
    gui::GUIUtil::addToAt(*this, *beams, kFrameAt.x, kFrameAt.y, kBeamsScale, kBeamsScale, 0);
    const auto stars = UIAnimations::getLevelUpStarParticles();
    gui::GUIUtil::addToAt(*this, *stars, kFrameAt.x, kFrameAt.y, kStarsScale, kStarsScale, 1);

    clearContent();
    _container = add(make<gui::GUIContainer>());
    _animHandler = make<QuestAnimationCompleteHandler>(_questData);
    _animHandler->setup(*_container);
    _animHandler->onDropTime.addOnce(this, [this, id = questId()] { _onRewardGranted.dispatch(id); });
    // The handler is released first, so that show and hide act on the content again. The caller's
    // callback runs last, when the card has its resting look; it is called without a test, so it
    // must not be empty.
    _animHandler->start([this, callback = std::move(callback)] {
        std::exchange(_animHandler, nullptr)->destroy();
        clearContent();
        if (_shown)
            build();
        callback();
    });
}

void QuestSlot::dispose() {
    // The timeline's callbacks use this card, so a running animation is stopped before the card
    // goes. The callback given to animateComplete is then not called.
    if (_animHandler)
        std::exchange(_animHandler, nullptr)->destroy();
    if (_hintHolder)
        InactivityHint::detach(*_hintHolder);
    GUIContainer::dispose();
}

} // namespace zanderly::ui::questline
