/*
 * Lays out the time widget with a row of boost buttons that slides out from under it, and spends a
 * boost on each tap. onEnter builds the parts, moves them into place and only then connects the
 * handlers; an animated onLeave unhooks the buttons and runs the slide backwards. The row is
 * computed from _slots, so its width and the widget's centred place follow the number of boosts
 * still listed. Each refresh of the widget also decides whether the boosts can be used.
 */
#include "ui/ingame_hud/time/TimeBoostSubComponent.h"

#include "gui/ControlIds.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/IngameHudComponent.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/ingame_hud/time/TimeWidget.h"
#include "ui/popups/PopupManager.h"

namespace zanderly::ui {
namespace {

using platform::tween;

/// The pitch of the row.
constexpr double OFFSET = 198;
constexpr double kSlotsGap = 20;
/// Where the first boost stands.
constexpr double kFirstBoostAt = OFFSET;
/// How far right of a control the tutorial's hand that points at the skip button comes down: at the button's right end,
/// clear of its caption. The boosts' own container begins as far left of the first boost, so that the same hand comes
/// down on the first boost once the boosts are out.
constexpr double kPointedReach = 106;
constexpr double kBoostsAt = kFirstBoostAt - kPointedReach;
constexpr Size kCountBox{164, 52};
constexpr Point kCountAt{0, 112};
constexpr int kSecondsToAnHour = 3600;

constexpr double kMoveSeconds = 0.2;
/// In units a second; the way back is twice as fast.
constexpr double kSlideSpeed = 1980;
constexpr double kEnterStagger = 0.1;
constexpr double kLeaveStagger = 0.04;

constexpr double kFlightScale = 0.7;
constexpr double kFlightArc = 160;
constexpr Point kFlightEnd{0, -130};

void lockModifiers(bool locked) {
    G::eventBus->dispatchEvent(HudLayoutEvent::StateComponentLock(IngameHudComponent::MODIFIERS_COMPONENT, locked));
}

} // namespace

/// One kind of boost, and how many of it the player has.
class BoostSlotContainer final : public gui::GUIContainer {
public:
    // Members are initialised in the order of their declaration, so id must stay declared before
    // picture, which is looked up with it.
    explicit BoostSlotContainer(const Value& row)
        : id(row["id"]), picture(G::cnt->getData(T::PROPERTIES, id)["img"].textOr()) {
        // The boost's id also serves as the name of the player property that holds the owned
        // number.
        containerId = id.toText();
        const int seconds = row["time"].toInt32();
        button->setStyle("trigger_sqr_green_big").setIcon(picture).allowAlpha();
        button->addTextField(seconds < kSecondsToAnHour ? "boost_speedup_minutes" : "boost_speedup_hours");
        add(button->create())->setText(SpeedUpBoost::getBoostFormattedTime(seconds));
        _count = addCentredText(*this, {}, "buttons_40", kCountBox, kCountAt);
        updateCount();
    }

    int owned() const { return G::property->getValue(containerId).toInt32(); }
    void updateCount() { _count->setText(text::format("x{}", owned())); }

    void setEnabled(bool enabled) {
        // This runs at every refresh of the widget, so a button already in the wanted state is
        // left alone.
        if (enabled == button->mouseEnabled())
            return;
        if (enabled)
            button->enable();
        else
            button->disable();
    }

    const Value id;
    const std::string picture;
    const Ref<gui::GUITrigger> button = make<gui::GUITrigger>();

private:
    Ref<gui::GUITextField> _count;
};

TimeBoostSubComponent::TimeBoostSubComponent(script::IHUDDescriptor& descriptor, std::string_view mainState)
    : IngameHudSubComponent(descriptor), _mainState(mainState) {}

void TimeBoostSubComponent::constructed() {
    IngameHudSubComponent::constructed();
    setY(kTimeRowY);
    using HudLayoutEvent::QueuePositionUpdate;
    // The widget starts from this x and slides back to it on leaving, so the latest value is kept.
    G::eventBus->addEventListener(QueuePositionUpdate::TYPE, this,
                                  [this](const QueuePositionUpdate& event) { _widgetStartX = event.x; });
}

void TimeBoostSubComponent::onEnter(bool animate) {
    lockModifiers(true);
    build();
    const std::vector<Ref<GUIContainer>> buttons = row();
    if (!animate) {
        _widget->setX(centredWidgetX());
        _slotsContainer->setX(centredWidgetX() + kSlotsGap);
        double x = 0;
        for (const Ref<GUIContainer>& button : buttons)
            button->setX(inRow(*button, x += OFFSET));
        connect();
        return;
    }
    _animation = platform::timeline(*this);
    slideWidgetTo(centredWidgetX());
    std::vector<Ref<platform::Animation>> slides;
    double x = 0;
    for (const Ref<GUIContainer>& button : buttons) {
        x += OFFSET;
        // The farthest button is put first. A duration of x / kSlideSpeed gives all the same
        // speed: the first place at 198 takes 0.1 seconds, the second 0.2, a difference equal to
        // the stagger.
        slides.insert(slides.begin(), tween(*button, x / kSlideSpeed).x(inRow(*button, x)));
    }
    _animation->appendTogether(slides, kEnterStagger).completed.add(this, &TimeBoostSubComponent::connect);
}

void TimeBoostSubComponent::build() {
    _slotsContainer = add(make<GUIContainer>(), {_widgetStartX + kSlotsGap, 0});
    _boosts = _slotsContainer->add(make<GUIContainer>(), {kBoostsAt, 0});
    _boosts->containerId = ControlIds::SPEED_UP;
    for (const Value& boost : SpeedUpBoost::getAvailableBoosts())
        _slots.push_back(_boosts->add(make<BoostSlotContainer>(boost), {-kBoostsAt, 0}));

    _more = make<gui::GUITrigger>();
    _more->setStyle("trigger_sqr_orange_big").addTextField("buttons_30", gui::HAlign::Center, gui::VAlign::Middle);
    _slotsContainer->add(_more->allowAlpha().create())->setText(G::cnt->getLockit(TextIds::MORE_BOOSTS));

    const std::string_view wayBack = _mainState.empty() ? std::string_view() : TimeWidget::kFromBoosts;
    _widget = add(make<TimeWidget>(_descriptor->getSchedule(), wayBack), {_widgetStartX, 0});
    // Sets the buttons' state for the slide, before connect makes them follow the widget.
    updateSlots();
}

void TimeBoostSubComponent::connect() {
    _widget->onAdditional.add(this, [this] { requestState(_mainState, true); });
    _widget->onUpdate.add(this, &TimeBoostSubComponent::updateSlots);
    // The handler hangs on a button that the slot owns, so a strong reference to the slot would
    // keep both alive in a cycle.
    for (const Ref<BoostSlotContainer>& slot : _slots)
        slot->button->tapped.add(this, [this, tapped = Weak(slot.get())] { useBoost(*tapped); });
    _more->tapped.add(this, [] {
        IngameHud::destroyCurrent();
        G::popwMgr->addPopup(PopupEnum::PREMIUM_SHOP_POPUP, "special_offer_packs");
    });
    // Refreshes that came during the slide had no listener, so the state is caught up here.
    updateSlots();
}

double TimeBoostSubComponent::inRow(const gui::GUIContainer& button, double x) const {
    // Boosts live in _boosts, which stands at 92 in the slots container, while the last button is
    // placed in that container directly. A boost at 198 in the row therefore gets 106.
    return &button == _more.get() ? x : x - kBoostsAt;
}

std::vector<Ref<gui::GUIContainer>> TimeBoostSubComponent::row() const {
    std::vector<Ref<GUIContainer>> buttons(_slots.begin(), _slots.end());
    buttons.push_back(_more);
    return buttons;
}

double TimeBoostSubComponent::centredWidgetX() const {
    // Half the row's width to the left of the middle: three boosts and the last button give -(4 *
    // 198) / 2 = -396.
    return -static_cast<double>(_slots.size() + 1) * OFFSET / 2;
}

void TimeBoostSubComponent::slideWidgetTo(double x) {
    _animation->appendTogether(
        {tween(*_widget, kMoveSeconds).x(x), tween(*_slotsContainer, kMoveSeconds).x(x + kSlotsGap)});
}

// No boost is to be wasted on a wait that can be skipped for nothing.
void TimeBoostSubComponent::updateSlots() {
    const Ref<script::Schedule> schedule = _descriptor->getSchedule();
    const bool useful = schedule && schedule->getTimeout() && !schedule->getTimeout()->getHastenCost().empty();
    for (const Ref<BoostSlotContainer>& slot : _slots)
        slot->setEnabled(useful);
}

void TimeBoostSubComponent::useBoost(BoostSlotContainer& slot) {
    const Ref<script::Schedule> schedule = _descriptor->getSchedule();
    // disposed() has to come last: a boost that covers the rest of the wait closes the panel
    // inside hastenBoost, and then nothing below may touch the parts.
    if (!schedule->getTimeout() || !make<SpeedUpBoost>(*schedule)->hastenBoost(slot.id, 1) || disposed())
        return;
    _widget->updateTime(true);
    flyToWidget(slot);
    slot.updateCount();
    if (slot.owned() <= 0)
        dropSlot(slot);
}

void TimeBoostSubComponent::flyToWidget(const BoostSlotContainer& slot) {
    discard(_flying);
    // The slot's place is relative to two nested containers, so their offsets are added to get a
    // point in this component, where the flying picture is added.
    const Point start = _slotsContainer->position() + _boosts->position() + slot.position();
    const Point end = _widget->position() + kFlightEnd;
    _flying = add(gui::icon(slot.picture), start);
    _flying->setMouseEnabled(false);
    tween(*_flying, kMoveSeconds)
        .scale(kFlightScale)
        .through({interpolate(start, end, 0.5) - Point{0, kFlightArc}, end})
        .onComplete(this, [this] { discard(_flying); });
}

// Everything heads for its final place, so a drop that interrupts another finishes that too.
void TimeBoostSubComponent::dropSlot(BoostSlotContainer& slot) {
    platform::cancel(_animation);
    _boosts->discard(_falling);
    _falling = slot;
    // The slot leaves the list before the new places are worked out, since row and centredWidgetX
    // count what is in it; _falling keeps it until the fall ends.
    std::erase(_slots, &slot);
    slot.setMouseEnabled(false);

    _animation = platform::timeline(*this);
    _animation->append(tween(slot, kMoveSeconds).y(OFFSET).alpha(0));
    slideWidgetTo(centredWidgetX());
    double x = 0;
    // Inserted at 0.2 seconds, when the fall ends, so that the gap closes while the widget slides
    // to its new centre.
    for (const Ref<GUIContainer>& button : row())
        _animation->insert(tween(*button, kMoveSeconds).x(inRow(*button, x += OFFSET)), kMoveSeconds);
    _animation->completed.add(this, [this] { _boosts->discard(_falling); });
}

void TimeBoostSubComponent::onLeave(bool animate) {
    if (!animate) {
        onLeaveComplete();
        return;
    }
    // Taps during the slide out would act on a panel that is going away.
    _widget->onAdditional.removeAll();
    _more->tapped.removeAll();
    for (const Ref<BoostSlotContainer>& slot : _slots)
        slot->button->tapped.removeAll();
    platform::cancel(_animation);
    _boosts->discard(_falling);

    std::vector<Ref<platform::Animation>> slides;
    // The time comes from where the button is now, so a row caught halfway leaves at the same
    // speed. A boost at 106 has 198 to go back to -92, which takes 0.05 seconds.
    for (const Ref<GUIContainer>& button : row())
        slides.push_back(tween(*button, (button->x() - inRow(*button, 0)) / kSlideSpeed / 2).x(inRow(*button, 0)));
    _animation = platform::timeline(*this);
    _animation->appendTogether(slides, kLeaveStagger);
    slideWidgetTo(_widgetStartX);
    _animation->completed.add(this, [this] { onLeaveComplete(); });
}

void TimeBoostSubComponent::clean() {
    // Gives back the lock that onEnter took.
    lockModifiers(false);
    platform::cancel(_animation);
    _slots.clear();
    _falling.reset();
    _flying.reset();
    IngameHudSubComponent::clean();
}

} // namespace zanderly::ui
