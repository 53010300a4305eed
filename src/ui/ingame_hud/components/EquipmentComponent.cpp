/*
 * Shows an object's equipment as a row of slots, lets the player drag an item into a bin, and
 * sells further slots. The object's controller holds the truth: refresh() reads it anew and lays
 * out the whole row, while a timer keeps labels current and calls for a refresh once something is
 * used up. Touches are followed through global listeners, with the slot being dragged as the state
 * that links press, move and release. isRequired() has to run before init(), as it stores the
 * object that everything else works on.
 */
#include "behaviours/economy/equipment/ControllerEquipment.h"
#include "economy/costs/Packets.h"
#include "gui/ControlIds.h"
#include "link/Content.h"
#include "platform/Stage.h"
#include "platform/tween/Tweens.h"
#include "script/BehaviourManager.h"
#include "script/behaviours/Macros.h"
#include "script/schedules/PredefinedSchedule.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/input/UserInputManager.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tips/HeroTip.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

using behaviours::ControllerEquipment;
using behaviours::Equipment;
using platform::stage;
using platform::TouchEvent;

constexpr double kRowY = 520;
constexpr double kPitch = 195;
constexpr double kOnlySlotX = -2;
constexpr double kLeftmostX = -682;
/// From the outer slots to the bin and to the button.
constexpr double kSideGap = 168;
constexpr Size kCaptionBox{319, 41};
constexpr Point kCaptionAt{0, -180};

constexpr Size kEmptyBox{170, 49};
constexpr Size kStatusBox{191, 54};
constexpr Point kStatusAt{0, -124};
constexpr Point kIconAt{0, -4};
constexpr double kUsedUpAlpha = 0.5;
constexpr double kReturnSeconds = 0.5;

/// One place of the row, with what it holds and how much of that is left.
class EquipmentSlot final : public gui::GUIContainer {
public:
    // The caption for an empty slot lies at the bottom. What belongs to an item sits in one
    // container above it, so showing or hiding that container switches between the two states.
    EquipmentSlot() {
        add(gui::asset("honey_menu_container_sqr_big_hollow"));
        addCentredText(*this, emptyCaption(), "buttons_30", kEmptyBox, {});
        _filled = add(make<GUIContainer>());
        _filled->containerId = ControlIds::EQUIPMENT;
        _status = addCentredText(*_filled, {}, "title_and_time", kStatusBox, kStatusAt);
        _filled->add(gui::asset("honey_menu_container_sqr_big"));
        _icon = _filled->add(make<gui::GUIImage>(), kIconAt);
    }

    const Ref<Equipment>& equipment() const { return _equipment; }

    void setEquipment(const Ref<Equipment>& equipment) {
        _equipment = equipment;
        _filled->setVisible(static_cast<bool>(equipment));
        // A slot is reused for other items, so an icon that was dragged or is still gliding back
        // must first be put in its place.
        platform::tweens().killTweensOf(*_icon);
        _icon->setPosition(kIconAt);
        if (equipment)
            gui::GUIAssets::drawImage(*_icon, equipment->getIcon(), {.center = true, .allowAlpha = true});
        update();
    }

    // Cheap enough to run on each tick: it changes only the alpha and the label, and does nothing
    // for an empty slot.
    void update() {
        if (!_equipment)
            return;
        _icon->setAlpha(_equipment->isUsed() ? kUsedUpAlpha : 1);
        _status->setText(_equipment->getLabel());
    }

    void handleDrag() {
        platform::tweens().killTweensOf(*_icon);
        // The touch point is taken in the slot's own coordinates, the same ones in which the icon
        // is placed.
        _icon->setPosition(getLocalTouchPoint());
    }

    void handleDrop() { platform::tween(*_icon, kReturnSeconds).position(kIconAt); }

private:
    Ref<Equipment> _equipment;
    Ref<GUIContainer> _filled;
    Ref<gui::GUITextField> _status;
    Ref<gui::GUIImage> _icon;
};

/// What an object is equipped with, between a bin to drag it into and the button that buys another slot.
class EquipmentComponent final : public IngameHudComponent {
public:
    EquipmentComponent() : IngameHudComponent(EQUIPMENT_COMPONENT) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        // Kept for init() and the handlers, which use it without another check.
        _target = descriptor.getTarget();
        return _target && _target->controller<ControllerEquipment>() && !isBusy();
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        giveWayToModifiers();
        setY(kRowY);
        _slotCosts = G::cnt->getParameter("equipment_slot_costs");
        _trashClosed = add(gui::asset("sqr_trash_off"));
        _trashClosed->containerId = ControlIds::BIN;
        _trashOpen = add(gui::asset("sqr_trash_on"));
        addCentredText(*this, G::cnt->getLockit(TextIds::EQUIPMENT), "buttons_30", kCaptionBox, kCaptionAt);
        _expand = add(makeExpandButton());
        _expand->tapped.add(this, &EquipmentComponent::buySlot);
        // Makes one slot for each listed cost up front. refresh() merely shows as many as the
        // object has, so buying one needs no new elements.
        while (_slots.size() < _slotCosts.size())
            _slots.push_back(add(make<EquipmentSlot>()));

        // These report touches anywhere on the screen, not just on this row, so the handlers
        // decide for themselves which concern them.
        G::inputMgr->everyTouch.addEventListener(TouchEvent::kBegin, this, &EquipmentComponent::onPress);
        G::inputMgr->everyTouch.addEventListener(TouchEvent::kMove, this, &EquipmentComponent::onMove);
        G::inputMgr->everyTouch.addEventListener(TouchEvent::kEnd, this, &EquipmentComponent::onRelease);
        G::timeMgr->timer.add(this, &EquipmentComponent::onTick);
        refresh();
    }

    bool acceptsInitializer(script::Initializer&, std::optional<Point> point) override { return isHit(*this, point); }

private:
    // An object without macros counts as idle.
    bool isBusy() const {
        const auto macros = _target->slot(world::WorldObject::Slot::Macros).as<script::Macros>();
        return macros && macros->busy();
    }

    void refresh() {
        // A refresh in the middle of a drag ends it: the release that follows finds no slot, and
        // setEquipment() puts the icon back.
        _dragged.reset();
        _trashOpen->setVisible(false);
        // Runs before the slots and items are read below, so that they reflect its outcome. It is
        // left out while the object is busy.
        if (!isBusy())
            G::behaviours->action(make<script::TargetObject>(*_target), "update_equipment");
        const Ref<ControllerEquipment> controller = _target->controller<ControllerEquipment>();
        const int count = controller->getSlotsAmount();

        // The number of slots owned is the index of the next one's cost. Without an entry there is
        // no price, and the button disappears.
        _price = _slotCosts.has(count) ? G::packets->getPacket(_slotCosts[count]) : nullptr;
        _expand->setVisible(static_cast<bool>(_price));
        if (_price)
            _expand->setText(_price->getLabel());

        // Centres the row around -2: one slot stands at -2, three start at -2 - 195 = -197. Eight
        // would start at -684.5 and are held at -682, so a longer row grows only to the right.
        const double firstX = toInt32(std::max(kOnlySlotX - (count - 1) * kPitch / 2, kLeftmostX));
        // Bin and button mirror each other: with three slots they stand at -365 and 365.
        _trashClosed->setX(firstX - kSideGap);
        _trashOpen->setX(firstX - kSideGap);
        _expand->setX(-firstX + kSideGap);
        const std::vector<Ref<Equipment>>& held = controller->getEquipped();
        // Goes through all slots, hidden ones too, so that none keeps an item it no longer holds.
        // Places beyond the held items become empty.
        for (int index = 0; index < std::ssize(_slots); ++index) {
            _slots[index]->setX(firstX + index * kPitch);
            _slots[index]->setVisible(index < count);
            _slots[index]->setEquipment(index < std::ssize(held) ? held[index] : nullptr);
        }
    }

    void onTick() {
        const auto isUsedUp = [](const Ref<EquipmentSlot>& slot) {
            return slot->equipment() && slot->equipment()->isUsed();
        };
        // Used-up items are cleared through a refresh, which waits until the object is idle. Until
        // then they stay visible, faded.
        if (!isBusy() && std::ranges::any_of(_slots, isUsedUp))
            refresh();
        for (const Ref<EquipmentSlot>& slot : _slots)
            slot->update();
    }

    // The payment may come after the panel has gone.
    void buySlot() {
        _price->charge("equipment", [target = Weak<world::WorldObject>(_target)] {
            if (target && !target->isDestroyed())
                script::predefinedSchedule(*target, "expand_equipment")->execute();
        });
    }

    void onPress(const TouchEvent& press) {
        // A global listener also hears presses on whatever covers the panel, so windows and hero
        // tips have to be ruled out here.
        if (!visible() || isBusy() || G::popwMgr->showsWindow() || HeroTip::showsTip())
            return;
        // Empty slots are passed over, as there is nothing in them to drag.
        const auto pressed = std::ranges::find_if(
            _slots, [&](const Ref<EquipmentSlot>& slot) { return slot->equipment() && isHit(*slot, press.position); });
        if (pressed == _slots.end())
            return;
        _dragged = *pressed;
        // Raises the slot above its neighbours and the bin, or its icon would slide beneath them.
        addChildAt(*_dragged, numChildren());
        _trashOpen->setVisible(true);
    }

    void onMove() {
        if (_dragged)
            _dragged->handleDrag();
    }

    void onRelease() {
        // Ends the drag whatever follows. A release whose press did not start on a filled slot
        // stops here.
        const Ref<EquipmentSlot> slot = std::exchange(_dragged, nullptr);
        if (!slot)
            return;
        const bool binned = isHit(*_trashOpen, stage().pointer());
        _trashOpen->setVisible(false);
        slot->handleDrop();
        if (!binned)
            return;
        // Empties the slot at once, which also cancels the glide home begun just above, rather
        // than waiting for the next refresh.
        slot->setEquipment(nullptr);
        // The position in the row, counted from 0, tells the schedule which item to remove; it
        // matches the order in which refresh() filled the slots.
        const auto index = std::ranges::find(_slots, slot) - _slots.begin();
        script::predefinedSchedule(*_target, "remove_equipment")->push("slot_num", index).execute();
    }

    Ref<world::WorldObject> _target;
    Value _slotCosts;
    // The price of the next slot; null when none can be bought.
    Ref<economy::IPacket> _price;
    std::vector<Ref<EquipmentSlot>> _slots;
    // Set from press to release, and empty when nothing is being dragged.
    Ref<EquipmentSlot> _dragged;
    Ref<gui::GUIImage> _trashClosed;
    Ref<gui::GUIImage> _trashOpen;
    Ref<gui::GUITrigger> _expand;
};

} // namespace

Ref<IngameHudComponent> makeEquipmentComponent() {
    return make<EquipmentComponent>();
}

} // namespace zanderly::ui
