/*
 * Lays out the actions of an object as draggable cells in two wings, and decides whether a drop
 * lands on the object. isRequired() must run before init(): it gathers the initializers and
 * settles whether cells stand for actions or for requirements, and init() turns that into buttons.
 * The buttons are then given slots, from which the arrow, the cells and the blanks follow. While
 * one is dragged, the drop test also switches the outline of the object on and off.
 */
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/buttons/DragButton.h"
#include "ui/ingame_hud/buttons/HintArrow.h"
#include "ui/ingame_hud/components/Components.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

using script::IngameHudPosition;
using script::Initializer;

constexpr int kSlotCount = 18;
constexpr int kSlotsToARing = 6;
constexpr double kColumnDistance = 213;
// Both tables are indexed by row. The outer rows are shifted by about half a column, 107 of 213,
// so that the cells interlock.
constexpr double ROW_Y_POSITIONS[] = {-175, 0, 175};
constexpr double ROW_X_START_POSITIONS[] = {-107, 0, -107};
/// Of the right wing; the left one is its mirror image.
constexpr Point kWingOffset{475, -22};

/// Around the object, in GUI units.
constexpr Rect kDropZone{-273, -267, 548, 535};

constexpr Point kLeftArrowAt{-320, -9};
constexpr Point kRightArrowAt{322, -9};
constexpr int kPlainPlays = 2;
constexpr platform::Millis kPlainRest = 3000;
constexpr int kMarkedPlays = 3;
constexpr platform::Millis kMarkedRest = 700;

IngameHudPosition positionOf(int slot) {
    IngameHudPosition position;
    position.setIndex(slot);
    return position;
}

// Taking the sign off the column leaves the column next to the object without an extra offset. For
// sign 1, column 1 and row 0 the result is x = 0 - 107 + 475 = 368 and y = -175 - 22 = -197; sign
// -1 with column -1 gives x = -368.
Point placeOf(int slot) {
    const IngameHudPosition position = positionOf(slot);
    const int sign = position.getSign();
    const int row = position.getRow();
    return {kColumnDistance * (position.getColumn() - sign) + sign * (ROW_X_START_POSITIONS[row] + kWingOffset.x),
            ROW_Y_POSITIONS[row] + kWingOffset.y};
}

/// The honeycomb of actions left and right of the object. Where an action has no face of its own, as a construction
/// has none, the cells show its requirements instead.
class ButtonsComponent final : public IngameHudComponent {
public:
    ButtonsComponent() : IngameHudComponent(BUTTONS_COMPONENT) {}

    // Does more than answer: it fills the list that init() consumes.
    bool isRequired(script::IHUDDescriptor& descriptor) override {
        const Ref<world::WorldObject> target = descriptor.getTarget();
        // A running schedule hides the actions, except on production buildings and animals, which
        // still offer theirs meanwhile.
        const bool worksWhileBusy =
            target && (isProductionBuilding(*target) || target->getController("controller_animal"));
        if (descriptor.getSchedule() && !worksWhileBusy)
            return false;
        for (const Ref<Initializer>& initializer : descriptor.getActiveInitializers()) {
            const script::InitializerDescriptor& action = initializer->getDescriptor();
            if (!action.getPosition() || !action.isVisible(target))
                continue;
            // Runs once, at the first action without a face. From there on cells show
            // requirements, so actions gathered earlier that have none are removed, as they would
            // have nothing to show.
            if (!action.getWidgetDescriptor() && !std::exchange(_showsRequirements, true))
                std::erase_if(_initializers, [](const auto& earlier) { return earlier->getRequirements().empty(); });
            _initializers.push_back(initializer);
        }
        return !_initializers.empty();
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        // Empties the list while going through it, so the component does not hold on to the
        // initializers; the buttons keep their own.
        for (const Ref<Initializer>& initializer : std::exchange(_initializers, {})) {
            if (_showsRequirements)
                makeRequirementButtons(*initializer);
            else
                _buttons.push_back(make<DragButton>(*initializer));
        }
        // Slots come first, since the arrow needs to know which side is marked and the cells where
        // each button goes. The arrow is added before the cells and so lies beneath them.
        const Slots slots = assignSlots();
        addArrow(slots);
        addCells(slots);
        addStage(descriptor);
    }

    Ref<InitializerButton> initializerAt(Point point) override {
        for (const Ref<DragButton>& button : _buttons) {
            if (!isHit(*button, point))
                continue;
            // The tooltip appears for a locked or disabled button too, although such a button is
            // not handed out for dragging.
            button->showTooltip();
            if (!button->isActive())
                return nullptr;
            // What is dragged passes over the other cells.
            addChildAt(*button, numChildren());
            return button;
        }
        return nullptr;
    }

    bool acceptsInitializer(Initializer&, std::optional<Point> point) override {
        const Point stageCenter{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2};
        // The zone lies around the middle of the stage and is measured in GUI units. At a scale of
        // 0.5 a point 100 to the right of the middle counts as 200 and is inside; 150 counts as
        // 300 and is outside. No point at all is refused, which also removes the outline.
        const bool accepts = point && kDropZone.contains((*point - stageCenter) / G::uiScale->scale());
        showOutline(accepts);
        return accepts;
    }

    void dispose() override {
        // The outline sits on the object's view, not among the children of this component, so it
        // has to be removed explicitly. It is done first because it needs the descriptor.
        showOutline(false);
        IngameHudComponent::dispose();
    }

private:
    using Slots = std::array<Ref<DragButton>, kSlotCount>;

    void makeRequirementButtons(Initializer& initializer) {
        std::vector<Ref<RequirementButton>> group;
        for (const Ref<script::RequirementDescription>& requirement : initializer.getRequirements()) {
            // Requirements without an icon get no cell. An initializer with none that has an icon
            // yields no buttons.
            if (!requirement->getIconPath().empty())
                group.push_back(make<RequirementButton>(initializer, *requirement));
        }
        // A second loop, because each button needs the complete group.
        for (const Ref<RequirementButton>& button : group) {
            button->setGroup(group);
            _buttons.push_back(button);
        }
    }

    /// A button whose own slot is taken, or is none, gets the lowest free one. Those for which none is left are
    /// dropped.
    Slots assignSlots() {
        Slots slots;
        std::vector<Ref<DragButton>> waiting;
        for (const Ref<DragButton>& button : _buttons) {
            const int wanted = button->getInitializer()->getDescriptor().getPosition()->getIndex();
            if (wanted >= 0 && wanted < kSlotCount && !slots[wanted])
                slots[wanted] = button;
            else
                waiting.push_back(button);
        }
        // Latecomers are placed only after every button has had the chance to take its own slot.
        // Requirement buttons of one initializer all want the same one: of three that want slot 2,
        // the first gets it and the others go to 0 and 1 if those are free.
        for (const Ref<DragButton>& button : waiting) {
            if (const auto free = std::ranges::find(slots, Ref<DragButton>()); free != slots.end()) {
                *free = button;
            } else {
                // A button without a slot is never added to the panel, so it is disposed of here
                // and taken from the list that touches are tested against.
                button->dispose();
                std::erase(_buttons, button);
            }
        }
        return slots;
    }

    /// Blank cells complete every ring up to the outermost that has a button.
    void addCells(const Slots& slots) {
        // With the last button in slot 7 the second ring is the outermost, and slots 0 to 11 are
        // drawn. Without buttons the search stops at 0 and leaves one blank ring.
        int highest = kSlotCount - 1;
        while (highest > 0 && !slots[highest])
            --highest;
        for (int slot = 0; slot / kSlotsToARing <= highest / kSlotsToARing; ++slot) {
            if (slots[slot])
                add(slots[slot], placeOf(slot));
            else
                add(gui::asset("honey_menu_container_empty"), placeOf(slot));
        }
    }

    void addArrow(const Slots& slots) {
        bool markedLeft = false;
        bool markedRight = false;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (slots[slot] && slots[slot]->getInitializer()->getMark())
                (positionOf(slot).isLeft() ? markedLeft : markedRight) = true;
        }
        const auto arrow = markedLeft || markedRight ? make<HintArrow>(kMarkedPlays, kMarkedRest)
                                                     : make<HintArrow>(kPlainPlays, kPlainRest);
        // The arrow stands on the left unless marks are found on the right alone; there it is
        // mirrored.
        if (markedRight && !markedLeft)
            add(arrow, kRightArrowAt)->setScaleX(-1);
        else
            add(arrow, kLeftArrowAt);
    }

    /// A construction asks for its price once at each step.
    void addStage(const script::IHUDDescriptor& descriptor) {
        const Ref<world::WorldObject> target = descriptor.getTarget();
        if (target && _showsRequirements && offersBuilding(descriptor))
            addConstructionStage(*this, *target);
    }

    void showOutline(bool shown) {
        const Ref<world::WorldObject> target = _descriptor->getTarget();
        // The object may have no view at the moment, and then there is nothing to outline.
        if (!target || !target->view())
            return;
        if (shown)
            views::WorldObjectView::of(*target->view()).addOutline();
        else
            views::WorldObjectView::of(*target->view()).removeOutline();
    }

    script::Initializers _initializers;
    // One mode for the whole panel: a single action without a face switches all of them to
    // requirements.
    bool _showsRequirements = false;
    std::vector<Ref<DragButton>> _buttons;
};

} // namespace

Ref<IngameHudComponent> makeButtonsComponent() {
    return make<ButtonsComponent>();
}

} // namespace zanderly::ui
