/*
 * Builds the cards for the supply centre's views from a background, a label, an icon, a smaller
 * text and a button. An offer slot draws a given look and reports taps to its callback; an item
 * slot derives that look from the content data, and an empty slot sells a further place. Each
 * show() starts with hide(), so a slot can be rebuilt in place. Callers set buttonId before
 * show(), because the button copies it when it is made.
 */
#include "ui/popups/supply/SupplyCenterSlots.h"

#include "behaviours/economy/supply/SupplyCenter.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/widgets/hints/PointerPlace.h"
#include "ui/widgets/hints/PopupArrow.h"

namespace zanderly::ui {
namespace {

using behaviours::SupplyCenter;

// A card, around its middle.
constexpr Rect kCard{-104, -178, 208, 356};
// Wider than the card, 250 against 208, but centred on the same middle, so a long label may reach
// 21 units past either side.
constexpr Rect kLabelBox{-125, -178, 250, 70};
constexpr Point kIconAt{0, -40};
constexpr Rect kSubTextBox{-125, 40, 250, 50};
constexpr Point kButtonAt{0, 140};
constexpr int kButtonWidth = 200;
/// Under the buy button, and no wider, so that the button hides it until the offer is bought.
constexpr Rect kBoughtBox{-kButtonWidth / 2.0, 110, kButtonWidth, 60};
// 52 units above the card's top edge at -178.
constexpr Point kArrowAt{0, -230};
/// Above the slot, on the stage, in units.
constexpr double kFlyFromAbove = 45;

// The slot's position is already in stage coordinates, so only the distance is scaled: at scale
// 0.5 the goods start 22.5 above it.
Point flyFrom(const gui::GUIContainer& slot) {
    return {slot.derivedX(), slot.derivedY() - kFlyFromAbove * G::uiScale->scale()};
}

} // namespace

void SupplyCenterBaseSlot::dispose() {
    hide();
    GUIContainer::dispose();
}

void SupplyCenterBaseSlot::showPremumBg() {
    gui::GUIUtil::addCard(*this, "container_blue_vert", kCard);
}

void SupplyCenterBaseSlot::showRegularBg() {
    gui::GUIUtil::addCard(*this, "container_brown_vert", kCard);
}

void SupplyCenterOfferSlot::show() {
    hide();
    showRegularBg();
    addLabel();
    addIcon();
    addSubText();
    addButton();
}

// The references are dropped together with the children, so none of them keeps a removed element
// alive or passes for a current one.
void SupplyCenterOfferSlot::hide() {
    removeAllChildren(true);
    _labelText = nullptr;
    _subText = nullptr;
    _button = nullptr;
    _icon = nullptr;
}

void SupplyCenterOfferSlot::addLabel() {
    _labelText = gui::GUIUtil::addLabel(*this, _look.label, _look.labelStyle, kLabelBox);
}

// Without an image _icon stays null, and onButtonTap then finds nothing to hide.
void SupplyCenterOfferSlot::addIcon() {
    if (_look.image.empty())
        return;
    _icon = add(gui::icon(_look.image), kIconAt);
    _icon->setMouseEnabled(false);
}

void SupplyCenterOfferSlot::addSubText() {
    _subText = gui::GUIUtil::addLabel(*this, _look.subText, "buttons_40", kSubTextBox);
}

void SupplyCenterOfferSlot::addButton() {
    _button = add(gui::button(_look.buttonStyle, kButtonWidth, _look.buttonText, "buttons_40"), kButtonAt);
    _button->containerId = buttonId;
    _button->tapped.add(this, &SupplyCenterOfferSlot::onButtonTap);
}

// The callback answers true only if something was bought; then the icon disappears. Opening a
// special offer or choosing a contract answers false and leaves the card as it is.
void SupplyCenterOfferSlot::onButtonTap() {
    if (!_callback)
        return;
    // The icon may be gone by the time the purchase answers: the slot can have been rebuilt meanwhile.
    const Weak<gui::GUIImage> icon = _icon.get();
    if (_callback(flyFrom(*this)))
        if (const Ref<gui::GUIImage> shown = icon.lock())
            shown->setVisible(false);
}

namespace {

// Works out the look once, when the slot is constructed, so a changed offer needs a new slot. An
// amount of 5 reads "x5". A premium item shows an invitation in place of its price, since its
// button opens the special offer and does not buy. No item gives an empty look.
OfferLook lookOf(const std::optional<behaviours::SupplyCenterItem>& item) {
    if (!item)
        return {};
    const Value row = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, item->getId());
    if (row.isNullish())
        G::handleContentError(shell::InfoType::MISSING_TUPLE,
                              Value::record({{"table", T::SUPPLY_CENTER_ITEMS}, {"id", item->getId()}}));
    const Value property = G::cnt->getData(T::PROPERTIES, row["property"]);
    const bool premium = item->isPremium();
    return {.labelStyle = premium ? "vignette_container_blue_50" : "vignette_container_brown_50",
            .label = G::cnt->getLockit(property["name_text_id"]),
            .image = property["img"].textOr(),
            .subText = "x" + toText(item->getAmount()),
            .buttonStyle = premium ? "button_golden" : "button_orange",
            .buttonText =
                premium ? G::cnt->getLockit(TextIds::HAVE_A_LOOK) : link::LockitUtil::getCostText(item->getCost())};
}

} // namespace

// The base class is initialised before the members, so lookOf reads the item before it is moved
// into _item.
SupplyCenterItemSlot::SupplyCenterItemSlot(std::optional<behaviours::SupplyCenterItem> item, std::string slotType,
                                           SlotCallback callback)
    : SupplyCenterOfferSlot(lookOf(item), std::move(callback)), _item(std::move(item)), _slotType(std::move(slotType)) {
}

// The sold-out text is added before the button, which therefore covers it. A null cost marks an
// offer that is already bought: hiding the button uncovers the text.
void SupplyCenterItemSlot::show() {
    hide();
    if (!_item) {
        // Nothing could be drawn for it.
        showRegularBg();
        gui::GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::SOLD_OUT), "buttons_40", kBoughtBox);
        return;
    }
    if (_item->isPremium())
        showPremumBg();
    else
        showRegularBg();
    addLabel();
    gui::GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::SOLD_OUT), "buttons_40", kBoughtBox);
    addIcon();
    addSubText();
    addButton();
    // Must follow addSubText and addButton, which create the two elements hidden here.
    if (_item->getCost().isNullish()) {
        _subText->setVisible(false);
        _button->setVisible(false);
    }
}

bool SupplyCenterItemSlot::showArrow(const PopupArrow& arrow) {
    return arrow.showArrow({_slotType}, node(), {.at = kArrowAt});
}

// Shows only the price of a further place on a plain card. A tap runs the callback, which returns
// nothing, so the card does not change by itself.
void SupplyCenterEmptySlot::show() {
    hide();
    showRegularBg();
    const auto button = make<gui::GUITrigger>();
    button->setStyle("button_orange_sqr").addTextField("buttons_40", gui::HAlign::Center, gui::VAlign::Middle).create();
    button->setText(link::LockitUtil::getCostText(_cost));
    button->containerId = ControlIds::ADD_SLOT;
    button->tapped.add(this, [this] {
        if (_callback)
            _callback();
    });
    add(button);
}

bool SupplyCenterEmptySlot::showArrow(const PopupArrow& arrow) {
    return arrow.showArrow({std::string(SupplyCenter::ADD_SLOT)}, node(), {.at = kArrowAt});
}

} // namespace zanderly::ui
