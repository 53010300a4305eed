/*
 * Shows the player's questlines as a swipeable column of icons, under an icon that opens the
 * expansions map. The column is built anew from the quest manager whenever that signals a change,
 * highest priority first. Active questlines open their popup and announce progress with a banner;
 * awaiting ones lead the camera to the giver. An icon creates its pictures and listeners in show()
 * and drops them in hide(), so the two must mirror each other. followQuestManager() must run
 * before updateList(), which reads the manager it stores.
 */
#include "ui/quests/HUDQuests.h"

#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ScreenEvents.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/hints/InactivityHint.h"
#include "ui/widgets/hints/ProgressNotificationTip.h"
#include "vexlin/Device.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

#include <algorithm>
#include <utility>

namespace zanderly::ui {
namespace {

constexpr Point kMapIconAt{125, 95};
constexpr Point kListAt{125, 315};
// Added to the list's origin at 315, the five visible places lie at y 315, 525, 735, 945 and 1155.
constexpr Point kIconStep{0, 210};
constexpr int kVisibleIcons = 5;
// The places next to the visible 0 to 4. They get no size and no opacity, so icons shrink and fade
// at the column's ends.
constexpr int kOutsidePlaces[] = {-2, -1, 5, 6};
constexpr PointerPlace kHintPlace{.at = {240, 260}, .scaleX = 1, .scaleY = -1, .transposition = true};

// Around an active questline's icon.
constexpr Point kMarkerAt{-72, -72};
constexpr Rect kTextBox{-76, 78, 152, 45};
constexpr Point kNotificationAt{200, 0};

/// One questline in the column. It holds its pictures only while the column shows it.
class QuestlineIcon : public gui::GUIContainer, public gui::IScrollableItem {
public:
    explicit QuestlineIcon(quests::Questline& questline) : _questline(questline) {}

    // The sort key of updateList(); larger values stand higher in the column.
    std::int32_t priority() const { return _questline->priority(); }

    void show() override {
        // The tap handler calls the subclass's perform(). It holds a bare this, which is why the
        // picture lives as a child of this item.
        add(_questline->getQuestIcon(0, [this] { perform(); }));
    }
    void hide() override { removeAllChildren(true); }

protected:
    virtual void perform() = 0;

    Ref<quests::Questline> _questline;
};

class ActiveQuestlineIcon final : public QuestlineIcon {
public:
    using QuestlineIcon::QuestlineIcon;

    void show() override {
        QuestlineIcon::show();
        _marker = add(gui::asset("collect_rewards_marker"), kMarkerAt);
        _marker->setMouseEnabled(false);
        _text = add(gui::label("", "currency_standard_30", kTextBox.size()), kTextBox.topLeft());
        _text->setMouseEnabled(false);
        _notification = add(make<ProgressNotificationTip>(_questline->progressNotificationKind()), kNotificationAt);
        _notification->setTargets(kNotificationAt);
        // The signals below report only later changes, so the present text and marker are read
        // once here.
        updateText();
        updateMarker();
        _questline->onTextUpdateSignal.add(this, &ActiveQuestlineIcon::updateText);
        _questline->onIconUpdateSignal.add(this, &ActiveQuestlineIcon::updateMarker);
        _questline->onProgressSignal.add(this, &ActiveQuestlineIcon::showProgress);
        G::eventBus->addEventListener(shell::OpenedEvent::TYPE_POPUP, this, &ActiveQuestlineIcon::givePopupWay);
    }

    void hide() override {
        // The banner is missing if the icon was never shown or is already hidden.
        if (_notification)
            _notification->hide();
        // A cleaned questline has dropped its listeners already.
        _questline->onTextUpdateSignal.remove(this, &ActiveQuestlineIcon::updateText);
        _questline->onIconUpdateSignal.remove(this, &ActiveQuestlineIcon::updateMarker);
        _questline->onProgressSignal.remove(this, &ActiveQuestlineIcon::showProgress);
        G::eventBus->removeEventListener(shell::OpenedEvent::TYPE_POPUP, this, &ActiveQuestlineIcon::givePopupWay);
        _notificationWaits = false;
        // Removes the children that the three references below point to. Clearing those afterwards
        // lets the null checks in the update methods tell that the icon is hidden.
        QuestlineIcon::hide();
        _marker = nullptr;
        _text = nullptr;
        _notification = nullptr;
    }

private:
    void perform() override {
        // The popup about to open shows the progress itself, so a waiting or visible banner is
        // dropped.
        _notificationWaits = false;
        if (_notification)
            _notification->hide();
        G::popwMgr->addPopup(PopupEnum::QUESTLINE_POPUP, *_questline);
    }

    void updateText() {
        if (_text)
            _text->setText(_questline->getQuestIconText());
    }

    void updateMarker() {
        if (_marker)
            _marker->setVisible(_questline->isRewardAvailable());
    }

    void showProgress(const std::string&) {
        // One flag covers any number of reports: progress made twice behind a popup still ends in
        // a single banner.
        _notificationWaits = true;
        playWhenNothingCovers();
    }

    /// The banner belongs to the bare column: a panel is drawn over its place, and a popup's dim lets its words read
    /// through beside the popup's own. So it waits until they have gone.
    void playWhenNothingCovers() {
        // A wait set up earlier can call back after hide(), perform() or givePopupWay() has
        // cleared the flag; it then ends here.
        if (!_notificationWaits || !_notification)
            return;
        // One obstacle is awaited at a time, and each callback checks again from the top. If a
        // panel closes while a popup is open, the next round waits for the popup.
        if (IngameHud::getCurrentIngameHud()) {
            IngameHud::onDestroyed().addOnce(this, &ActiveQuestlineIcon::playWhenNothingCovers);
        } else if (G::popwMgr->showsWindow()) {
            G::popwMgr->noMorePopups.addOnce(this, &ActiveQuestlineIcon::playWhenNothingCovers);
        } else {
            _notificationWaits = false;
            _notification->show();
        }
    }

    /// A popup that opens is what the player reads now; the questline's own shows the progress itself. The banner,
    /// sliding or waiting, has nothing left to say afterwards.
    void givePopupWay(const shell::OpenedEvent&) {
        // Clearing the flag also calls off a banner still waiting for a panel to close, not just
        // one on screen.
        _notificationWaits = false;
        if (_notification)
            _notification->hide();
    }

    Ref<gui::GUIImage> _marker;
    Ref<gui::GUITextField> _text;
    Ref<ProgressNotificationTip> _notification;
    // True from a progress report until the banner plays or is called off.
    bool _notificationWaits = false;
};

class AwaitingQuestlineIcon final : public QuestlineIcon {
public:
    AwaitingQuestlineIcon(quests::Questline& questline, Weak<world::WorldObject> giver)
        : QuestlineIcon(questline), _giver(std::move(giver)) {}

private:
    /// Flies to the giver, and then taps it for the player.
    void perform() override {
        // The giver may have left the world since the list was built; the tap then does nothing.
        const Ref<world::WorldObject> giver = _giver.lock();
        if (!giver)
            return;
        G::camera->animateToAndNotify(
            giver->getPosition(),
            [giver = _giver] {
                // The flight takes time and the callback holds the giver only weakly, so both it
                // and its node are checked again on arrival.
                const Ref<world::WorldObject> arrived = giver.lock();
                // Sends the node a tap event of its own, so the giver's usual tap listeners
                // respond as if the player had touched it.
                if (const Ref<vexlin::Node> node = arrived ? arrived->getNode() : nullptr)
                    node->dispatch(vexlin::events::kTouchTap,
                                   platform::TouchEvent(platform::TouchEvent::kTap, platform::stage().pointer()));
            },
            G::camera->defaultZoom());
    }

    // Weak, so that an icon in the column does not keep a removed object alive.
    Weak<world::WorldObject> _giver;
};

/// The way to the expansions map.
class ExpansionsMapIcon final : public gui::GUIContainer {
    void constructed() override {
        GUIContainer::constructed();
        const Ref<gui::GUIImage> icon = add(gui::icon("icons/icon_expansion_map"));
        icon->containerId = ControlIds::EXPANSIONS_MAP;
        icon->onTap(this, [] { G::popwMgr->addPopup(PopupEnum::EXPANSIONS_MAP_POPUP); });
    }
};

// Handed to the inactivity hint as its condition: neither a popup window nor an in-game panel may
// be open.
bool noScreenOver() {
    return !G::popwMgr->showsWindow() && !IngameHud::getCurrentIngameHud();
}

} // namespace

void HUDQuests::setupGraphics() {
    _scrollView = add(make<gui::GUIScrollView>(), kListAt);
    _scrollView->initialize(kIconStep, kVisibleIcons);
    for (const int place : kOutsidePlaces)
        _scrollView->setPositionParams(place, {.scaleX = 0, .scaleY = 0, .alpha = 0});
    // The callbacks hold this, so dispose() has to unregister them under the same key.
    G::swipeUtil->registerForSwiping(this, QUESTS_SWIPE, gui::SwipeAxis::Y,
                                     {.start = [this](Point at) { return onSwipeStart(at); },
                                      .move = [this](const gui::Swipe& swipe) { onSwipeMove(swipe); },
                                      .end = [this](const gui::Swipe& swipe) { onSwipeEnd(swipe); }});
    followQuestManager();
    addMapIcon();
    updateList();
}

// Keeps the column and its swipe registration, but moves to the current quest manager, refills the
// list and replaces the map icon.
void HUDQuests::reinitAfterReload() {
    discard(_mapIcon);
    followQuestManager();
    updateList();
    addMapIcon();
}

void HUDQuests::followQuestManager() {
    // Leaving the old manager first also keeps updateList() from being registered twice when the
    // manager has not changed.
    if (const Ref<quests::QuestManager> old = _questManager.lock())
        old->availableQuestlineUpdate.remove(this, &HUDQuests::updateList);
    // With no manager this becomes empty, and updateList() then leaves the column bare.
    _questManager = G::questMgr;
    if (G::questMgr)
        G::questMgr->availableQuestlineUpdate.add(this, &HUDQuests::updateList);
}

void HUDQuests::addMapIcon() {
    _mapIcon = add(make<ExpansionsMapIcon>(), kMapIconAt);
}

void HUDQuests::updateList() {
    // Detached before the early return below, so an empty column keeps no hint; it is attached
    // again only if there are icons.
    InactivityHint::detach(*this);
    _scrollView->removeAllChildren(true);
    const Ref<quests::QuestManager> manager = _questManager.lock();
    if (!manager)
        return;
    std::vector<Ref<QuestlineIcon>> icons;
    for (const Ref<quests::Questline>& questline : manager->activeQuestlines())
        icons.push_back(make<ActiveQuestlineIcon>(*questline));
    for (const quests::QuestManager::Awaiting& awaiting : manager->awaitingQuestlines())
        icons.push_back(make<AwaitingQuestlineIcon>(*awaiting.questline, awaiting.giver));
    // Stable, so equal priorities keep their order, with active questlines ahead of awaiting ones.
    // Active 3 and 5 with an awaiting 3 become 5, active 3, awaiting 3.
    std::ranges::stable_sort(icons, std::ranges::greater(), &QuestlineIcon::priority);
    for (const Ref<QuestlineIcon>& icon : icons)
        _scrollView->addScrollableItem(*icon);
    if (!icons.empty())
        InactivityHint::attach(*this, kHintPlace, noScreenOver);
}

bool HUDQuests::onSwipeStart(Point stagePoint) {
    // Five icons or fewer all fit, so there is nothing to scroll. With more, the swipe must also
    // begin on this element, which leaves swipes elsewhere alone.
    return _scrollView->getChildrenAmount() > kVisibleIcons &&
           static_cast<bool>(node().getHitNode(stagePoint.x, stagePoint.y));
}

void HUDQuests::onSwipeMove(const gui::Swipe& swipe) {
    _scrollView->moveBy(swipe.swipeOffset);
}

void HUDQuests::onSwipeEnd(const gui::Swipe& swipe) {
    // The last offset and the time it took let the column run on after the finger lifts.
    _scrollView->moveByWithInertia(swipe.timeOffset, swipe.swipeOffset);
}

void HUDQuests::dispose() {
    G::swipeUtil->unregisterFromSwiping(this, QUESTS_SWIPE);
    // The manager is held weakly and may be gone already; if it lives on, it must not call a
    // disposed element.
    if (const Ref<quests::QuestManager> manager = _questManager.lock())
        manager->availableQuestlineUpdate.remove(this, &HUDQuests::updateList);
    InactivityHint::detach(*this);
    HudElement::dispose();
}

} // namespace zanderly::ui
