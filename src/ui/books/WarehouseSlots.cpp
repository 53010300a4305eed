/*
 * Draws the warehouse slots and runs their buttons: a stored resource opens the sell popup, a
 * stored object starts its placement on the map. The shared base listens for touches on the
 * surrounding frame and keeps one tooltip at a time. Slot children are built in show and dropped
 * in hide, while a resource slot follows the property signal from construction until dispose.
 */
#include "ui/books/WarehouseSlots.h"

#include "behaviours/economy/ControllerStash.h"
#include "economy/drops/DropManager.h"
#include "gui/Elements.h"
#include "interaction/locks/LockComponent.h"
#include "interaction/placement/Placement.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "platform/Stage.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/books/Book.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/rewards/ObjectPreview.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipItemContents.h"
#include "vexlin/Events.h"
#include "vexlin/scene/Node.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Point kPictureAt{0, -20};
constexpr Size kAmountBox{140, 50};
constexpr Point kAmountAt{-72, -88};
constexpr int kButtonGraphicWidth = 40;
constexpr int kButtonWidth = 150;
/// One line of the label's style: a word too long for the button, as "Verkaufen", shrinks on it rather than breaking
/// in two.
constexpr Rect kButtonLabel{0, 0, 0.8 * kButtonWidth, 40};
constexpr Point kButtonAt{0, 82};
constexpr int kSellText = 1925;
constexpr int kPlaceText = 1928;
constexpr Rect kPreviewBox{-85, -85, 170, 170};

Ref<GUITrigger> slotButton(int textNumber) {
    Ref<GUITrigger> button = make<GUITrigger>();
    button->setExtendableStyle("button_green", kButtonGraphicWidth, kButtonWidth)
        .addTextField("buttons_30", HAlign::Center, VAlign::Middle, kButtonLabel)
        .allowAlpha()
        .create();
    button->setText(G::cnt->getLockit(textNumber));
    return button;
}

} // namespace

void sellStoredProperty(const std::string& id, Point from, int amount, const Value& price) {
    // Checked against what is held now, not what the slot last drew. With 5 held, amounts of 0 or
    // 6 do nothing and 5 sells out.
    if (amount <= 0 || amount > G::property->getValue(id).toInt32())
        return;
    G::c2s->sell_property(id, amount);
    // The local count falls without waiting for an answer. Taking the last units can make the
    // resource slot dispatch onRemoved, so the lines from here on use only the arguments and
    // nothing of the slot.
    G::property->subtract(id, amount);
    G::analyticsMgr->sendPropertyChange(id, -amount, link::PropertySourcesEnum::SELL_PROPERTY);
    G::dropMgr->dropAtTop(from, price);
    G::analyticsMgr->sendPropertyChangeArray(price, link::PropertySourcesEnum::SELL_PROPERTY);
}

GUIContainer* WarehouseSlotContent::frame() const {
    const Ref<PageGridSlotContainer> slot = parentSlot.lock();
    return slot.get();
}

void WarehouseSlotContent::attach() {
    if (GUIContainer* holder = frame()) {
        holder->addListener(vexlin::events::kTouchBegin, this, [this] { showTooltip(); });
        holder->addListener(vexlin::events::kTouchEnd, this, [this] { removeTooltip(); });
        // Remembers the frame that was really hooked, so detach can unhook it even if parentSlot
        // points elsewhere or nowhere by then.
        _listenedFrame = Weak<GUIContainer>(*holder);
    }
}

void WarehouseSlotContent::detach() {
    // The exchange empties the link first, so a second detach finds nothing to do.
    if (const Ref<GUIContainer> holder = std::exchange(_listenedFrame, nullptr).lock())
        holder->removeListenersOf(this);
}

void WarehouseSlotContent::hide() {
    // A slot can be hidden while the finger still rests on it, so the tooltip must not wait for
    // the touch to end.
    removeTooltip();
    PageGridSlotContent::hide();
}

void WarehouseSlotContent::showTooltip() {
    // A second touch may begin before the first has ended; removing the old tooltip first keeps
    // _tooltip from losing track of it.
    removeTooltip();
    const Ref<Tooltip> tooltip = makeTooltip();
    tooltip->show(platform::stage().pointer());
    _tooltip = tooltip;
}

void WarehouseSlotContent::removeTooltip() {
    if (const Ref<Tooltip> tooltip = std::exchange(_tooltip, nullptr).lock())
        tooltip->dispose();
}

void WarehouseResourceSlotContent::constructed() {
    WarehouseSlotContent::constructed();
    _amount = G::property->getValue(_id).toInt32();
    // Joined at construction rather than in show, so _amount stays right while the slot is hidden.
    G::property->changed.add(this, &WarehouseResourceSlotContent::onPropertyChanged);
}

void WarehouseResourceSlotContent::show() {
    WarehouseSlotContent::show();
    add(icon(_row["img"].toText(), true), kPictureAt)->setMouseEnabled(false);
    _amountText = add(label(std::to_string(_amount), "numbers_50", kAmountBox), kAmountAt);
    _amountText->setHAlign(HAlign::Right);
    _amountText->setMouseEnabled(false);
    _sellButton = add(slotButton(kSellText), kButtonAt);
    // Starts disabled. A row without a sell_price gets no lock below, and nothing else in this
    // class enables the button.
    _sellButton->disable();
    // The tutorial points at a good's sale by the good's id.
    _sellButton->containerId = _id;
    // sellStep runs at the tap, so the position it stores is where the slot stands at that moment,
    // not where it was when shown.
    _sellButton->tapped.add(this, [this] { G::popwMgr->addPopup(PopupEnum::SELL_PROPERTY_POPUP, _id, sellStep()); });
    if (!_row["sell_price"].empty()) {
        _lock = make<interaction::LockComponent>(G::cnt->getParameter("property_sell_lock"));
        _lock->update();
        _lock->setTarget(*_sellButton);
    }
}

void WarehouseResourceSlotContent::hide() {
    WarehouseSlotContent::hide();
    // The lock targets the sell button, so it goes before the button is removed with the other
    // children.
    if (_lock)
        _lock->dispose();
    _lock = nullptr;
    removeAllChildren(true);
    // A null _amountText tells onPropertyChanged that nothing is drawn, so it then keeps the
    // number without touching a label.
    _amountText = nullptr;
    _sellButton = nullptr;
}

Ref<Tooltip> WarehouseResourceSlotContent::makeTooltip() const {
    Ref<Tooltip> tooltip = make<Tooltip>();
    tooltip->setContent(*make<TooltipResourceContent>(_row, true));
    return tooltip;
}

void WarehouseResourceSlotContent::onPropertyChanged(std::string_view key, const Value&, const Value& to) {
    // The signal reports changes by key, and changes to other properties are of no concern here.
    if (key != _id)
        return;
    _amount = to.toInt32();
    if (_amountText)
        _amountText->setText(std::to_string(_amount));
    // Stays the last step: a listener may dispose this slot in answer, so no member should be used
    // after the dispatch.
    if (_amount <= 0)
        onRemoved.dispatch(*this);
}

WarehouseResourceSlotContent::SellStep WarehouseResourceSlotContent::sellStep() const {
    // Id and position are captured by value and the slot itself is not, so the popup can call this
    // after the slot has gone.
    return [id = _id, from = node().derivedPosition()](int amount, const Value& price) {
        sellStoredProperty(id, from, amount, price);
    };
}

void WarehouseResourceSlotContent::dispose() {
    // Undoes the add made in constructed, since the signal belongs to the shared G::property and
    // not to the slot.
    G::property->changed.removeOwner(this);
    WarehouseSlotContent::dispose();
}

WarehouseWorldObjectSlotContent::WarehouseWorldObjectSlotContent(world::WorldObject& object) : _object(object) {}

void WarehouseWorldObjectSlotContent::show() {
    WarehouseSlotContent::show();
    // The slot does not own the object. If it has gone, the slot stays without picture or button.
    const Ref<world::WorldObject> object = _object.lock();
    if (!object)
        return;
    _preview = add(make<ObjectPreview>(object->getData()["assets"], kPreviewBox, true));
    _preview->setMouseEnabled(false);
    _placeButton = add(slotButton(kPlaceText), kButtonAt);
    _placeButton->tapped.add(this, &WarehouseWorldObjectSlotContent::place);
}

void WarehouseWorldObjectSlotContent::hide() {
    WarehouseSlotContent::hide();
    removeAllChildren(true);
    _preview = nullptr;
    _placeButton = nullptr;
}

Ref<Tooltip> WarehouseWorldObjectSlotContent::makeTooltip() const {
    Ref<Tooltip> tooltip = make<Tooltip>();
    if (const Ref<world::WorldObject> object = _object.lock())
        tooltip->setContent(
            *make<TooltipWorldObjectContent>(TooltipWorldObjectContent::getDataFromObject(*object), true));
    return tooltip;
}

void WarehouseWorldObjectSlotContent::place() {
    const Ref<world::WorldObject> object = _object.lock();
    if (!object)
        return;
    // Placement starts before the book closes, since closing may take this slot down. The local
    // reference keeps the object alive through both calls.
    G::placement->startFromStash(*object, object->controller<behaviours::ControllerStash>()->getPositioningData());
    Book::closeCurrent();
}

} // namespace zanderly::ui
