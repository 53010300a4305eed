/*
 * Shows a production building's queue: a time widget, a slot for each waiting production and,
 * while there are prices left, a button that buys another slot. QueueComponent registers this row
 * and the row of boosts with a state manager and asks for the queue first; the time widget's
 * signal later asks for the boosts. Entry 0 of the queue property is not given a slot, so slot i
 * shows entry i + 1. onEnter builds the row, onLeave plays it out, and clean stops the animation
 * and lets go of the parts.
 */
#include "behaviours/economy/ControllerProduction.h"
#include "economy/costs/Packets.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/Initializer.h"
#include "script/properties/Properties.h"
#include "script/schedules/PredefinedSchedule.h"
#include "script/schedules/Schedule.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/ingame_hud/time/TimeBoostSubComponent.h"
#include "ui/ingame_hud/time/TimeWidget.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using behaviours::ControllerProduction;
using platform::tween;

constexpr double kWidgetY = 153;
constexpr double kWidgetGap = 202;
constexpr double kPitch = 152;
constexpr int kSlotsToARow = 5;
constexpr double kLeftmostX = -301;
constexpr double kOnlyRowY = 192;
constexpr double kUpperRowY = 110;
constexpr double kLowerRowY = 292;

constexpr Size kCaptionBox{124, 49};
constexpr double kPictureScale = 0.75;
constexpr double kPreviewAlpha = 0.5;

constexpr double kFadeSeconds = 0.1;
constexpr double kEnterSecondsAPitch = 0.1;
constexpr double kEnterStagger = 0.08;
constexpr double kLeaveSecondsAPitch = 0.05;
constexpr double kLeaveStagger = 0.04;

/// One waiting place.
class QueueSlot final : public gui::GUIContainer {
public:
    QueueSlot() {
        add(gui::asset("honey_menu_container_sqr_small_hollow", gui::kWithAlpha));
        _filled = add(gui::asset("honey_menu_container_sqr_small", gui::kWithAlpha));
        _caption = addCentredText(*this, emptyCaption(), "buttons_30", kCaptionBox, {});
        _picture = add(make<gui::GUIImage>(), {}, kPictureScale);
        // Brings a new slot into the empty state, with the caption showing.
        cleanProduction();
    }

    // A queued production gets an opaque picture on the filled ground. A preview is half
    // transparent and leaves the ground alone, which tells the two apart.
    void setProduction(const Value& id) {
        showPicture(G::cnt->getData(T::PRODUCTIONS, id)["img"].textOr(), 1);
        _filled->setVisible(true);
    }

    void setTemporaryProduction(std::string_view picture) { showPicture(picture, kPreviewAlpha); }

    void cleanProduction() {
        _picture->setVisible(false);
        _filled->setVisible(false);
        _caption->setVisible(true);
    }

private:
    void showPicture(std::string_view picture, double alpha) {
        gui::GUIAssets::drawImage(*_picture, picture, {.center = true, .allowAlpha = true});
        _picture->setAlpha(alpha);
        _picture->setVisible(true);
        _caption->setVisible(false);
    }

    Ref<gui::GUIImage> _filled;
    Ref<gui::GUITextField> _caption;
    Ref<gui::GUIImage> _picture;
};

/// The running production, those that wait, and the button that buys another place.
class QueueSubComponent final : public IngameHudSubComponent {
public:
    explicit QueueSubComponent(script::IHUDDescriptor& descriptor) : IngameHudSubComponent(descriptor) {
        setY(kTimeRowY - kWidgetY);
    }

    bool acceptsInitializer(script::Initializer& initializer, std::optional<Point> point) override {
        // There is no widget before onEnter has run or after clean.
        if (!_widget)
            return false;
        // With nothing running, the production would start at once, so the time widget decides;
        // otherwise it is a matter of the first free slot.
        if (!_descriptor->getSchedule())
            return _widget->acceptsInitializer(initializer, point);
        // All places are taken.
        if (_firstFree >= _slots.size())
            return false;
        const auto& face = initializer.getDescriptor().getWidgetDescriptor();
        // The answer also drives the preview: an accepted initializer shows its icon in the free
        // slot, and a refused one takes away what an earlier call put there.
        const bool accepts = face && isHit(*this, point);
        if (accepts)
            _slots[_firstFree]->setTemporaryProduction(face->getIcon());
        else
            _slots[_firstFree]->cleanProduction();
        return accepts;
    }

private:
    int slotCount() const { return static_cast<int>(_slots.size()); }
    // Centres the row, but not beyond the leftmost place. Three slots start at -76 * 2 = -152;
    // five would start at -304 and are held at -301, as are longer queues.
    double firstX() const { return std::max(-kPitch / 2 * (slotCount() - 1), kLeftmostX); }
    /// Where the slots come from and go to.
    double stackX() const { return firstX() - kPitch; }

    // Depends on the number of slots, so all of them must exist before the first is placed. With
    // seven, indexes 0 to 4 fill the upper row and 5 and 6 stand at -301 and -149 in the lower
    // one. The index may be one past the last slot, which is where the expand button goes: with
    // five slots that is x 459 in the single row.
    Point placeOf(int index) const {
        if (slotCount() <= kSlotsToARow)
            return {firstX() + index * kPitch, kOnlyRowY};
        if (index < kSlotsToARow)
            return {firstX() + index * kPitch, kUpperRowY};
        return {kLeftmostX + (index - kSlotsToARow) * kPitch, kLowerRowY};
    }

    void onEnter(bool animate) override {
        const Value prices = G::cnt->getParameter("production_slot_costs");
        const int length = _descriptor->getTarget()->controller<ControllerProduction>()->getQueueLength();
        // The list of prices also caps the number of slots shown.
        addSlots(std::min(length, static_cast<int>(prices.size())));
        // Prices are indexed by the current length, so a queue of 2 offers prices[2]. Once the
        // length reaches the end of the list there is no button. The comparison is between a
        // signed and an unsigned number, hence cmp_less.
        if (std::cmp_less(length, prices.size()))
            addExpandButton(prices[length]);
        // Stands to the left of the first slot, so the slots have to be made before it: with three
        // of them it goes to -152 - 202 = -354.
        _widget =
            add(make<TimeWidget>(_descriptor->getSchedule(), TimeWidget::kToBoosts), {firstX() - kWidgetGap, kWidgetY});
        G::eventBus->dispatchEvent(HudLayoutEvent::QueuePositionUpdate(_widget->x()));
        // When the row slides in, the signal is connected only at the end, so the boosts cannot be
        // asked for through it in the middle of the animation.
        if (animate)
            slideIn();
        else
            connect();
    }

    void addSlots(int count) {
        const Value queue = _descriptor->getTarget()->properties->getValue(ControllerProduction::QUEUE);
        // Entry 0 takes no slot, so three entries fill slots 0 and 1 and leave 2 as the first free
        // one. The maximum keeps an empty queue from wrapping below zero.
        _firstFree = std::max<std::size_t>(queue.size(), 1) - 1;
        // Made in a pass of their own, because placeOf needs the final count.
        while (slotCount() < count)
            _slots.push_back(make<QueueSlot>());
        for (int index = 0; index < count; ++index) {
            add(_slots[index], placeOf(index));
            if (queue.has(index + 1))
                _slots[index]->setProduction(queue[index + 1]);
        }
    }

    void addExpandButton(const Value& cost) {
        const Ref<economy::IPacket> price = G::packets->getPacket(cost);
        _expand = add(makeExpandButton(), placeOf(slotCount()));
        _expand->setText(price->getLabel());
        // The payment may come after the panel has gone.
        _expand->tapped.add(this, [price, building = Weak<world::WorldObject>(_descriptor->getTarget())] {
            price->charge("add_production_slot", [building] {
                if (building && !building->isDestroyed())
                    script::predefinedSchedule(*building, "expand_queue")->execute();
            });
        });
    }

    void connect() {
        _widget->onAdditional.add(this, [] { requestState(STATE_BOOST, true); });
    }

    void slideIn() {
        _animation = platform::timeline(*this);
        for (int index = 0; index < slotCount(); ++index) {
            QueueSlot& slot = *_slots[index];
            // The last slot of each row sets off first, as it has the longest way. With seven
            // slots, index 4 starts at 0 and index 0 at 0.32 seconds; in the lower row 6 starts at
            // 0 and 5 at 0.08.
            const int lastOfRow = index < kSlotsToARow ? std::min(slotCount(), kSlotsToARow) - 1 : slotCount() - 1;
            const double start = (lastOfRow - index) * kEnterStagger;
            // The slots already stand in their final places, so the target is read here, before
            // the slot is moved back to the stack below.
            const double x = slot.x();
            // The time grows with the distance, so all slots move at one speed: one pitch takes
            // 0.1 seconds, five take 0.5.
            _animation->insert(tween(slot, (x - stackX()) / kPitch * kEnterSecondsAPitch).x(x), start);
            _animation->insert(tween(slot, kFadeSeconds).alpha(1), start);
            slot.setX(stackX());
            slot.setAlpha(0);
        }
        if (_expand) {
            _expand->setAlpha(0);
            _animation->append(tween(*_expand, kFadeSeconds).alpha(1));
        }
        _animation->completed.add(this, &QueueSubComponent::connect);
    }

    void onLeave(bool animate) override {
        // Removed first, so that the widget cannot ask for the boosts while the row is already
        // leaving.
        _widget->onAdditional.removeAll();
        if (!animate) {
            onLeaveComplete();
            return;
        }
        _animation = platform::timeline(*this);
        if (_expand) {
            // Stops further taps from starting a payment during the fade.
            _expand->tapped.removeAll();
            _animation->append(tween(*_expand, kFadeSeconds).alpha(0));
        }
        for (int index = 0; index < slotCount(); ++index) {
            QueueSlot& slot = *_slots[index];
            // The first slot of each row leaves first. The start allows for the button's fade
            // whether or not there is a button.
            const double start = kFadeSeconds + (index < kSlotsToARow ? index : index - kSlotsToARow) * kLeaveStagger;
            const double pitches = (slot.x() - stackX()) / kPitch;
            _animation->insert(tween(slot, pitches * kLeaveSecondsAPitch).x(stackX()), start);
            // The fade begins when one pitch is left to go. A slot three pitches out travels for
            // 0.15 seconds and starts to fade after 0.1.
            _animation->insert(tween(slot, kFadeSeconds).alpha(0), start + (pitches - 1) * kLeaveSecondsAPitch);
        }
        _animation->completed.add(this, [this] { onLeaveComplete(); });
    }

    void clean() override {
        // Cancelled before the slots and the button that it moves are let go.
        platform::cancel(_animation);
        _slots.clear();
        _expand.reset();
        _widget.reset();
        IngameHudSubComponent::clean();
    }

    Ref<TimeWidget> _widget;
    std::vector<Ref<QueueSlot>> _slots;
    // Index of the slot that takes the next production; when the queue is full it is no longer a
    // valid index, so it is checked against the slots before use.
    std::size_t _firstFree = 0;
    Ref<gui::GUITrigger> _expand;
    Ref<platform::Timeline> _animation;
};

/// The queue of a production building, which gives way to the row of boosts.
class QueueComponent final : public IngameHudComponent {
public:
    QueueComponent() : IngameHudComponent(QUEUE_COMPONENT) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        return descriptor.getTarget() && isProductionBuilding(*descriptor.getTarget());
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        giveWayToModifiers();
        _states = add(make<IngameHudSubComponentStateManager>());
        _states->addSubComponent(STATE_QUEUE, *make<QueueSubComponent>(descriptor))
            .addSubComponent(STATE_BOOST, *make<TimeBoostSubComponent>(descriptor, STATE_QUEUE));
        // Asked for only after both states have been registered, and without animation, so the row
        // is there at once.
        IngameHudSubComponent::requestState(STATE_QUEUE, false);
    }

    bool acceptsInitializer(script::Initializer& initializer, std::optional<Point> point) override {
        return _states->acceptsInitializer(initializer, point);
    }

private:
    Ref<IngameHudSubComponentStateManager> _states;
};

} // namespace

Ref<IngameHudComponent> makeQueueComponent() {
    return make<QueueComponent>();
}

} // namespace zanderly::ui
