/*
 * Draws the panel of a chain's steps, either as a row or as a column. The orientation decides
 * which builder runs; both centre the slots on a fixed point, put an arrow between neighbours and
 * make one `StepSlot` per step in chain order. A slot looks up its step's row when it is made and
 * builds both of its faces, picture and tick, at once. Later progress just switches which face is
 * visible, so `setCompleted` can be called again with a higher or lower count.
 */
#include "quests/tutorial/hud/TutorialSummary.h"

#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"

#include <algorithm>
#include <cmath>

namespace zanderly::quests {
namespace {

constexpr std::string_view kSteps = "tutorial_steps";
constexpr std::string_view kTitleStyle = "describe_yellow_48";
constexpr std::string_view kArrow = "tutorial_arrow";

constexpr std::string_view kHorizontalBorder = "tutorial_border_a";
constexpr Point kHorizontalBorderAt{-598, -254};
constexpr Size kHorizontalTitleBox{782, 72};
// Under the top brim the summary sits at y -559, so this box starts at -761, seven units below the
// screen's top at -768.
constexpr Point kHorizontalTitleAt{-396, -202};
constexpr double kSlotSpacingX = 362;
constexpr double kSlotY = -127;
constexpr double kArrowDx = 336;
constexpr double kArrowY = 41;
/// What a slot covers across, from its origin, and the room kept between the outer slots and the frame's edges.
constexpr double kSlotLeft = -20;
constexpr double kSlotRight = 333;
constexpr double kFrameMargin = 50;

constexpr std::string_view kVerticalBorder = "tutorial_border_e";
constexpr Point kVerticalBorderAt{590, 0};
constexpr Size kVerticalTitleBox{361, 124};
constexpr Point kVerticalTitleAt{98, 70};
constexpr double kSlotX = 277;
constexpr double kSlotSpacingY = 457;
constexpr double kArrowX = 280;
constexpr double kArrowDy = 247;
constexpr double kBorderScale = 2;

constexpr std::string_view kNumberStyle = "describe_blue_60";
constexpr std::string_view kLabelStyle = "describe_blue_48";
constexpr Size kNumberBox{202, 76};
constexpr std::string_view kFrame = "container_sqr_small_hollow";
constexpr std::string_view kRays = "hud_rays_glow";
constexpr std::string_view kTick = "gui_icon_flat_ok_big";

/// A slot's pieces, from its own origin.
struct SlotLayout {
    Point numberAt;
    Size labelBox;
    Point labelAt;
    Point frameAt;
    Point pictureAt;
    Point raysAt;
    Point tickAt;
    bool middle;
};

constexpr SlotLayout kHorizontalSlot{{54, 13},   {353, 102}, {-20, 246}, {155, 168},
                                     {156, 168}, {156, 168}, {160, 167}, false};
constexpr SlotLayout kVerticalSlot{{-100, -160}, {316, 121}, {-156, 75}, {0, -3}, {0, -3}, {0, -3}, {4, -4}, true};

} // namespace

void TutorialSummary::constructed() {
    GUIContainer::constructed();
    if (_orientation == HORIZONTAL)
        buildHorizontal();
    else
        buildVertical();
}

void TutorialSummary::buildHorizontal() {
    const auto border = add(gui::asset(kHorizontalBorder), kHorizontalBorderAt, kBorderScale);
    // The box starts just below the screen's top edge, over which the frame reaches: a title that hung from the
    // box's top would touch the edge, so it stands in the box's middle.
    const auto title = gui::label(_row["text_id"].toInt32(), kTitleStyle, kHorizontalTitleBox);
    title->setVAlign(gui::VAlign::Middle);
    add(title, kHorizontalTitleAt);
    const Value steps = _row["steps"];
    // 181 is half the slot spacing, so the row stays centred as it grows: one slot starts at -166,
    // three at -528, -166 and 196. The count is made a double before the subtraction, which keeps
    // an empty chain from wrapping round.
    const double x0 = -181 * (static_cast<double>(steps.size()) - 1) - 166;
    // A chain longer than the frame holds widens it evenly about the middle.
    const double lastX = x0 + kSlotSpacingX * (static_cast<double>(steps.size()) - 1);
    // Three slots reach 548 to the left and 529 to the right; with the margin that is 598, just
    // what the frame covers. Four reach 779, so the frame starts at -779 and its scale grows from
    // 2 to about 2.61.
    const double reach = std::max(-(x0 + kSlotLeft), lastX + kSlotRight) + kFrameMargin;
    if (reach > -kHorizontalBorderAt.x) {
        border->setX(-reach);
        border->setScaleX(kBorderScale * reach / -kHorizontalBorderAt.x);
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const double x = x0 + kSlotSpacingX * static_cast<double>(index);
        _slots.push_back(add(make<StepSlot>(steps[index], static_cast<int>(index) + 1, HORIZONTAL), {x, kSlotY}));
        if (index + 1 < steps.size())
            add(gui::asset(kArrow), {x + kArrowDx, kArrowY});
    }
}

void TutorialSummary::buildVertical() {
    add(gui::asset(kVerticalBorder), kVerticalBorderAt, kBorderScale)->setRotation(90);
    add(gui::label(_row["text_id"].toInt32(), kTitleStyle, kVerticalTitleBox), kVerticalTitleAt);
    const Value steps = _row["steps"];
    // 228.5 is half the spacing, so the column is centred on 836: three slots stand at 379, 836
    // and 1293. Two would start at 607.5, which is cut to 607 so that slots stay on whole units.
    const double y0 = std::trunc(836 - 228.5 * (static_cast<double>(steps.size()) - 1));
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const double y = y0 + kSlotSpacingY * static_cast<double>(index);
        _slots.push_back(add(make<StepSlot>(steps[index], static_cast<int>(index) + 1, VERTICAL), {kSlotX, y}));
        if (index + 1 < steps.size())
            add(gui::asset(kArrow), {kArrowX, y + kArrowDy})->setRotation(90);
    }
}

// With two steps done, slots 0 and 1 show their ticks; a count beyond the list ticks them all.
void TutorialSummary::setCompleted(std::size_t doneSteps) {
    for (std::size_t index = 0; index < _slots.size(); ++index)
        _slots[index]->setCompleted(index < doneSteps);
}

StepSlot::StepSlot(const Value& stepId, int number, int orientation)
    : _stepRow(G::cnt->getData(kSteps, stepId.textOr())), _number(number), _orientation(orientation) {}

void StepSlot::constructed() {
    GUIContainer::constructed();
    const SlotLayout& layout = _orientation == TutorialSummary::HORIZONTAL ? kHorizontalSlot : kVerticalSlot;
    const auto number = gui::label(TextIds::TUTORIAL_STEP, kNumberStyle, kNumberBox, {_number});
    const auto label = gui::label(_stepRow["text_id"].toInt32(), kLabelStyle, layout.labelBox);
    if (layout.middle) {
        label->setVAlign(gui::VAlign::Middle);
        number->setVAlign(gui::VAlign::Middle);
        add(label, layout.labelAt);
        add(number, layout.numberAt);
    } else {
        add(number, layout.numberAt);
        add(label, layout.labelAt);
    }
    // Picture and tick live in containers of their own, so one call swaps the faces; number and
    // label stay outside and remain visible.
    _picture = add(make<GUIContainer>());
    _picture->add(gui::asset(kFrame), layout.frameAt);
    if (const std::string picture = _stepRow["img"].textOr(); !picture.empty())
        _picture->add(gui::icon(picture), layout.pictureAt);
    _done = add(make<GUIContainer>());
    _done->add(gui::asset(kRays), layout.raysAt);
    _done->add(gui::asset(kTick), layout.tickAt);
    // Needs both containers, so it comes last; it hides the tick until progress is set.
    setCompleted(false);
}

// The tick's visibility is the state itself: `completed()` reads it back.
void StepSlot::setCompleted(bool completed) {
    _done->setVisible(completed);
    _picture->setVisible(!completed);
}

} // namespace zanderly::quests
