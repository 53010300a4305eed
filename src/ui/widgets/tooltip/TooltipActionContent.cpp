/*
 * Lays out the content of an action's tooltip from the bottom up. The running height in _size is
 * both the layout cursor and, in the end, the size that Tooltip asks for. Each part is put on top
 * of those before, so the order of calls in the constructor is the reverse of the reading order:
 * the heading is added last and stands highest. ResourceEntries supplies the rows, and the marker
 * at the far end is chosen once the parts are in place.
 */
#include "ui/widgets/tooltip/TooltipActionContent.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/widgets/tooltip/ResourceEntries.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "world/objects/WorldObject.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {
namespace {

constexpr int kMargin = 35;
constexpr int kLineHeight = 60;
constexpr Size kDurationBox{350, 55};
constexpr Size kYouNeedBox{213, 45};
constexpr int kLockHeight = 130;
constexpr Size kLockBox{314, 90};

constexpr int kRowWidth = 350;
constexpr int kRowHeight = 90;
constexpr double kRowShift = 8;
constexpr double kIconScale = 0.7;
constexpr Point kIconAt{42, 42};
constexpr Size kAmountBox{73, 52};
/// With nothing beside it, an amount such as 12000/25 need not shrink.
constexpr Size kLoneAmountBox{160, 52};
constexpr Point kAmountAt{88, 18};
constexpr Size kBonusBox{93, 52};
constexpr Point kBonusAt{140, 18};

constexpr double kDescriptionWidth = 314;
constexpr double kCharactersPerLine = 25;
constexpr int kDescriptionLineHeight = 44;
constexpr int kDescriptionGap = 10;
constexpr Size kHeadingBox{325, 1000};
constexpr int kHeadingLineHeight = 50;

/// A localised text whose parameters are text numbers too.
std::string localised(const Value& textId, const Value& parameterIds) {
    if (!parameterIds.truthy())
        return G::cnt->getLockit(textId);
    const Value parameters = Value::list();
    for (const Value id : parameterIds.items())
        parameters.push(G::cnt->getLockit(id));
    return link::LockitUtil::getTextWithParameters(G::cnt->getLockit(textId), parameters);
}

/// Its origin is its top left corner.
Ref<gui::GUIContainer> entryView(const ResourceEntries::Entry& entry, bool aloneInRow) {
    auto view = make<gui::GUIContainer>();
    const auto addText = [&](const std::string& words, std::string_view style, Size box, Point at) {
        if (words.empty())
            return;
        const auto field = view->add(gui::label(words, style, box), at);
        field->setMultiline(false);
        field->setVAlign(gui::VAlign::Middle);
        field->setHAlign(gui::HAlign::Left);
    };
    if (!entry.icon.empty())
        view->add(gui::icon(entry.icon), kIconAt, kIconScale);
    // The wide box runs from 88 to 248 and would cover the bonus at 140 or a neighbour, hence both
    // conditions.
    addText(entry.text, entry.style, aloneInRow && entry.bonus.empty() ? kLoneAmountBox : kAmountBox, kAmountAt);
    addText(entry.bonus, "numbers_30", kBonusBox, kBonusAt);
    return view;
}

} // namespace

// A locked action shows its lock text and heading only. The lock's height of 130 exceeds its box
// by 40, which stands in for the lower margin: with a heading of one line the size is 130 + 50 +
// 35 = 215.
TooltipActionContent::TooltipActionContent(script::Initializer& initializer, bool locked)
    : TooltipContent(Tooltip::TOOLTIP_STANDARD_STYLE) {
    const script::InitializerDescriptor& descriptor = initializer.getDescriptor();
    if (locked) {
        // Mostly one line, which would leave the box's lower half empty.
        const auto lock = gui::label(descriptor.getLockText(), "buttons_30", kLockBox);
        lock->setVAlign(gui::VAlign::Middle);
        stack(lock, kLockBox.width, kLockHeight);
    } else {
        _size = kMargin;
        addDuration(toInt32(descriptor.getActionTime()));
        addRequirements(initializer);
        addRows(ResourceEntries::rewardsOf(initializer));
        addDescription(descriptor.getTooltipDetails());
    }
    addHeading(descriptor.getTooltipDetails());
    _size += kMargin;
    chooseTypeMarker(initializer);
}

// Height is added before placing, as the element hangs down from its top left corner. From a size
// of 35, a height of 60 puts it at y = -95. A height above that of the element leaves a gap
// beneath it.
void TooltipActionContent::stack(const Ref<gui::GUIContainer>& element, double width, int height) {
    _size += height;
    add(element, {-width / 2, -1.0 * _size});
}

// An action that takes no time gets no line and uses no height.
void TooltipActionContent::addDuration(int seconds) {
    if (seconds > 0)
        stack(gui::label(link::LockitUtil::getFormattedTimeText(seconds), "title_and_time", kDurationBox),
              kDurationBox.width, kLineHeight);
}

void TooltipActionContent::addRequirements(script::Initializer& initializer) {
    const ResourceEntries requirements = ResourceEntries::requirementsOf(initializer);
    if (requirements.entries.empty())
        return;
    // Rows before caption, so that the caption ends up above them. An empty list has returned
    // already, which avoids a caption with nothing under it.
    addRows(requirements);
    const auto caption = gui::label(TextIds::YOU_NEED, "buttons_30", kYouNeedBox);
    caption->setVAlign(gui::VAlign::Bottom);
    stack(caption, kYouNeedBox.width, kLineHeight);
}

void TooltipActionContent::addRows(const ResourceEntries& list) {
    const int count = static_cast<int>(list.entries.size());
    // Whole entries only: a spacing of 173 gives 350 / 173 = 2, so five entries make rows of two,
    // two and one, with the first entries in the lowest row. The spacing must lie between 1 and
    // 350, or the loop would not advance.
    const int perRow = kRowWidth / list.spacing;
    for (int first = 0; first < count; first += perRow) {
        const int inRow = std::min(perRow, count - first);
        const auto row = make<gui::GUIContainer>();
        for (int place = 0; place < inRow; ++place)
            row->add(entryView(list.entries[first + place], inRow == 1), {kRowShift + place * list.spacing, 0});
        // The width counts the entries really in the row, so a shorter last row is centred as
        // well.
        stack(row, inRow * list.spacing, kRowHeight);
    }
}

void TooltipActionContent::addDescription(const Value& details) {
    if (!details["desc_text_id"].truthy())
        return;
    const std::string words = localised(details["desc_text_id"], details["desc_params"]);
    // The line count is an estimate from the text's length, with one line to spare: 60 characters
    // give 3 + 1 = 4 lines, a field of 176 and, with the gap, a height of 186. Centring the text
    // shares out what is left over.
    const double lines = std::ceil(static_cast<double>(text::utf16Length(words)) / kCharactersPerLine) + 1;
    const double height = lines * kDescriptionLineHeight;
    const auto field = gui::label(words, "describe_blue_34", {kDescriptionWidth, height});
    field->setVAlign(gui::VAlign::Middle);
    stack(field, kDescriptionWidth, toInt32(height) + kDescriptionGap);
}

void TooltipActionContent::addHeading(const Value& details) {
    if (!details["text_id"].truthy())
        return;
    const auto field = gui::label(localised(details["text_id"], details["text_params"]), "buttons_40", kHeadingBox);
    // Here the label itself says how many lines it wrapped to, so two lines take 100. The box's
    // height of 1000 is only room to wrap in and does not count.
    stack(field, kHeadingBox.width, field->getNumLines() * kHeadingLineHeight);
}

// Hero jobs alone may end up with a text in place of an icon.
void TooltipActionContent::chooseTypeMarker(script::Initializer& initializer) {
    const std::string& type = initializer.getDescriptor().getType();
    if (type == T::HERO_JOBS)
        showMastery(initializer);
    else if (type == T::HERO_QUEST_JOBS)
        _typeIcon = Tooltip::HERO_JOB;
    else
        _typeIcon = type == T::EQUIPMENTS ? Tooltip::BOOST : Tooltip::RESOURCE;
}

void TooltipActionContent::showMastery(script::Initializer& job) {
    const Value id = job.getDescriptor().getId();
    const Value mastery = G::cnt->getData(T::HERO_JOBS, id)["mastery"];
    // Without a mastery goal there is nothing to divide by, and without a target no progress to
    // read, so the plain job icon stands in.
    if (!mastery.truthy() || !job.getTarget()) {
        _typeIcon = Tooltip::HERO_JOB;
        return;
    }
    // The target keeps its progress in a property with the job's own id. 30 of 40 shows "75%";
    // from 100 on, the mastery icon takes the place of the text.
    const double done = job.getTarget()->properties->getValue(id.toText()).toNumber();
    if (const double percent = roundHalfUp(done / mastery.toNumber() * 100); percent < 100)
        _typeText = toText(percent) + "%";
    else
        _typeIcon = Tooltip::HERO_JOB_MASTERY;
}

} // namespace zanderly::ui
