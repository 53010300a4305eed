/*
 * Builds a honeycomb cell from an initializer and moves its face with the finger. The face lives
 * in a container of its own, so dragging shifts that container while the button keeps its place,
 * and a drop tweens it back to the origin. The requirement variant puts the whole cell into that
 * container and pulls the other buttons of its group along. Progress texts are fed by a callback
 * on the requirement, which has to be taken off again when the button is disposed of.
 */
#include "ui/ingame_hud/buttons/DragButton.h"

#include "gui/MobileUIScale.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/Initializer.h"
#include "script/requirements/CostRequirement.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/buttons/Widget.h"
#include "ui/widgets/rewards/PriceTag.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipActionContent.h"

#include <cmath>

namespace zanderly::ui {
namespace {

using script::WidgetDescriptor;

constexpr double kOutlineScale = 2.08;
constexpr double kOutlinePulseSeconds = 0.7;
constexpr Point kExclamationMarkAt{-81, -55};
constexpr Point kTextAt{0, 68};
constexpr Size kFixedTextBox{198, 55};
constexpr Size kMetBox{104, 40};
constexpr Size kUnmetBox{142, 52};

/// Over the cell's top edge, where the honeycomb leaves room, clear of the text below the face.
constexpr Point kPriceAt{0, -66};
constexpr double kPriceBackdropWidth = 146;
constexpr double kPriceBackdropMargin = 28;

/// In units a second.
constexpr double kReturnSpeed = 3000;
constexpr double kTooltipGap = 80;
/// From one member of a dragged group to the next.
constexpr Point kTrailStep{-40, 40};

} // namespace

DragButton::DragButton(script::Initializer& initializer)
    : InitializerButton(initializer), _locked(initializer.getDescriptor().isLocked()),
      _enabled(initializer.getDescriptor().isEnabled()) {
    containerId = initializer.getId().textOr();
}

void DragButton::constructed() {
    InitializerButton::constructed();
    build();
}

// Children are added from back to front: the outline glows behind the cell, the face lies on it,
// and the lock, marks, price and texts come on top. Changing the order changes what covers what.
void DragButton::build() {
    const script::Initializer& initializer = *getInitializer();
    if (initializer.getShown() & WidgetDescriptor::kOutline)
        addOutline();
    addCell(*this);
    addFace(*Widget::instantiate(initializer.getDescriptor().getWidgetDescriptor().value()), *add(_dragged));
    addLock();
    if (initializer.getShown() & WidgetDescriptor::kExclamationMark)
        add(gui::asset("gui_icon_quest_container"), kExclamationMarkAt);
    if (const Ref<script::RequirementDescription> requirement = initializer.getTextUpdatingReq())
        addProgress(*requirement, *this);
    addPrice(initializer);
    if (const auto data = initializer.getInitializerTextData())
        addText(data->style.empty() ? "buttons_30" : data->style, kFixedTextBox, *this)->setText(data->text);
}

/// What a drop of the button pays, which the player should not have to press and hold to learn: the coins or gems of
/// any action, and all that a single action (a den's care) takes. The goods that a production uses show in its tooltip
/// and, when short, in the missing-requirements popup.
void DragButton::addPrice(const script::Initializer& initializer) {
    Value price = Value::list();
    const bool everything = initializer.getDescriptor().getType() == T::USER_ACTIONS;
    // For an action that is not of type USER_ACTIONS, a cost of 50 GOLD and 3 of another property
    // leaves just the 50 GOLD in the tag.
    const auto addIfCurrency = [&price, everything](const Value& property, const Value& amount) {
        if (everything || property == shell::GameEnum::GOLD || property == shell::GameEnum::PREMIUM)
            price.push(Value::list({property, amount}));
    };
    for (const Ref<script::RequirementDescription>& requirement : initializer.getRequirements()) {
        if (const auto cost = requirement.as<script::CostRequirement>()) {
            for (const Value pair : cost->getCost().items())
                addIfCurrency(pair[0], pair[1]);
        } else if (requirement->getType() == script::RequirementDescription::RESOURCE_REQUIREMENT) {
            // A resource requirement carries one property and its amount, so it is brought into
            // the same pair form as the entries of a cost.
            addIfCurrency(Value(requirement->getId()), Value(requirement->getRequired()));
        }
    }
    const auto tag = make<PriceTag>(price);
    if (tag->empty())
        return;
    tag->setBackdrop("honey_menu_container_numbers", kPriceBackdropWidth, kPriceBackdropMargin);
    // The tag lies over the cell and must not take the touches meant for it.
    tag->setMouseEnabled(false);
    add(tag, kPriceAt);
}

void DragButton::addOutline() {
    const auto outline = add(gui::asset("honey_menu_container_select_50_percent", gui::kWithAlpha), {}, kOutlineScale);
    platform::tween(*outline, kOutlinePulseSeconds).alpha(0).ease(platform::Ease::sineInOut()).yoyo();
}

void DragButton::addCell(GUIContainer& parent) {
    const Ref<gui::GUIImage> cell = parent.add(gui::asset("honey_menu_container"));
    if (_locked)
        cell->grayOut();
}

/// Over the face, under the marks and texts; it stays while the face is dragged.
void DragButton::addLock() {
    if (_locked)
        add(gui::asset("gui_icon_lock"));
}

void DragButton::addFace(Widget& face, GUIContainer& parent) {
    parent.addChild(face);
    if (!isActive())
        face.grayOut();
}

// The backdrop is made with the first text and shared by later ones. Progress adds two texts at
// the same spot, and a second backdrop would cover the first text.
Ref<gui::GUITextField> DragButton::addText(std::string_view style, Size box, GUIContainer& parent) {
    if (!_textBackground)
        _textBackground = parent.add(gui::asset("honey_menu_container_numbers"), kTextAt);
    return addCentredText(parent, {}, style, box, kTextAt);
}

// Two fields in different styles share one place, and the updater shows the one that fits the
// current state. That avoids restyling a field when the requirement becomes met or stops being so.
void DragButton::addProgress(script::RequirementDescription& requirement, GUIContainer& parent) {
    _requirement = requirement;
    const Weak<gui::GUITextField> met = addText("numbers_30", kMetBox, parent);
    const Weak<gui::GUITextField> unmet = addText("numbers_40", kUnmetBox, parent);
    // The requirement keeps this callback, so it holds weak references: a strong one to the
    // requirement would make it keep itself alive, and strong ones to the texts would keep them
    // after the button has gone.
    requirement.setIconTextUpdater([met, unmet, shown = Weak(requirement)](const std::string& progress) {
        if (!met || !unmet)
            return;
        const bool isMet = shown->isFullfilled();
        (isMet ? met : unmet)->setText(progress);
        met->setVisible(isMet);
        unmet->setVisible(!isMet);
    });
}

void DragButton::handleDrag(Point onStage) {
    // A return still under way from an earlier drop would otherwise go on moving the face against
    // the finger.
    platform::tweens().killTweensOf(*_dragged);
    // Turns a stage point into the button's own units, cut to whole ones. With the button at x 400
    // and a scale of 0.5, a finger at 500 gives (500 - 400) / 0.5 = 200.
    _dragged->setPosition({std::trunc((onStage.x - derivedX()) / derivedScaleX()),
                           std::trunc((onStage.y - derivedY()) / derivedScaleY())});
}

void DragButton::handleDrop() {
    // The time grows with the distance, so the average speed stays the same: 600 units take 0.2
    // seconds, 1500 take 0.5.
    platform::tween(*_dragged, _dragged->position().length() / kReturnSpeed)
        .position({})
        .ease(platform::Ease::cubicIn());
}

void DragButton::showTooltip() {
    make<Tooltip>()->setContent(*make<TooltipActionContent>(*getInitializer(), _locked)).showAbove(*this, kTooltipGap);
}

void DragButton::dispose() {
    // Emptying the member first means that a second call finds nothing to detach. The updater goes
    // before the base class disposes of the texts it writes to.
    if (const Ref<script::RequirementDescription> requirement = std::exchange(_requirement, nullptr))
        requirement->setIconTextUpdater(nullptr);
    InitializerButton::dispose();
}

RequirementButton::RequirementButton(script::Initializer& initializer, script::RequirementDescription& requirement)
    : DragButton(initializer), _shown(requirement) {}

// Replaces the base layout entirely, so outline, exclamation mark, price and initializer text do
// not appear here. Cell, face and progress all go into the dragged container and travel together;
// the lock is added to the button itself and stays behind.
void RequirementButton::build() {
    addChild(*_dragged);
    addCell(*_dragged);
    addFace(*make<IconWidget>(_shown->getIconPath()), *_dragged);
    addLock();
    addProgress(*_shown, *_dragged);
}

void RequirementButton::setGroup(const std::vector<Ref<RequirementButton>>& group) {
    // Weak references, since the members of a group all point at each other and strong ones would
    // form a cycle. The button takes itself out so that it is not moved twice.
    _others.assign(group.begin(), group.end());
    std::erase(_others, this);
}

void RequirementButton::handleDrag(Point onStage) {
    DragButton::handleDrag(onStage);
    // The finger's position is in stage units, so the step has to be scaled from GUI units first.
    // At a scale of 0.5 the first follower trails by (-20, 20) and the second by (-40, 40), as the
    // point is carried on from one to the next.
    const Point step = kTrailStep * G::uiScale->scale();
    for (const Weak<RequirementButton>& other : _others) {
        onStage += Point{std::trunc(step.x), std::trunc(step.y)};
        // The base method is named explicitly. A virtual call would make the follower drag its own
        // group, this button included, and never end.
        other->DragButton::handleDrag(onStage);
    }
}

void RequirementButton::handleDrop() {
    DragButton::handleDrop();
    for (const Weak<RequirementButton>& other : _others)
        other->DragButton::handleDrop();
}

void RequirementButton::showTooltip() {
    // An action that takes no time shows no tooltip from a requirement button.
    if (getInitializer()->getDescriptor().getActionTime() > 0)
        DragButton::showTooltip();
}

} // namespace zanderly::ui
