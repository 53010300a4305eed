/*
 * Builds a balloon that lists an animal's moods, each with its state and earnings, above a last
 * row with the overall donation rate. The layout is worked out once from the number of rows in the
 * mood table, centred on the origin. The mood rows live in a container of their own, which each
 * timer update empties and fills again, while the donation label stays and only has its text
 * replaced.
 */
#include "ui/ingame_hud/animal/ConditionTooltip.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/animals/ControllerAnimalMoods.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using gui::HAlign;
using gui::GUIUtil::addLabel;

constexpr double kRowHeight = 69;
/// The heading, and the donation below its divider.
constexpr double kOtherRows = 2.3;
constexpr double kBalloonEndScale = 0.6;
constexpr double kBalloonOverlap = 25;

// Within a row, whose top edge is at 0.
constexpr Rect kHeadingBox{-400, 0, 800, 60};
constexpr Rect kNameBox{-410, 0, 300, 60};
constexpr Rect kValueBox{-85, 0, 490, 60};
constexpr Rect kStateBox{-85, 0, 320, 60};
constexpr Rect kEarningsBox{270, 0, 140, 60};
constexpr Point kLockAt{-66, 30};
constexpr double kLockScale = 0.4;
constexpr Rect kLockTextBox{-35, 0, 440, 60};

constexpr double kSecondsAMinute = 60;

// Moves a box to another row; its own y is replaced, not added to.
Rect at(Rect box, double y) {
    return {box.x, y, box.width, box.height};
}

std::int32_t perMinute(double modifier) {
    // Scales an amount paid per donation interval to a minute: a modifier of 5 with an interval of
    // 30 seconds gives 5 / 30 * 60 = 10.
    return toInt32(modifier / G::cnt->getParameter(behaviours::ControllerAnimal::kDonationInterval).toNumber() *
                   kSecondsAMinute);
}

std::string styleOf(const behaviours::AnimalState& state) {
    return state.data()["visual_params"]["text_style"].textOr();
}

} // namespace

ConditionTooltip::ConditionTooltip(const world::WorldObject& animal)
    : _animal(animal.controller<behaviours::ControllerAnimal>()) {
    if (const auto moods = animal.controller<behaviours::ControllerAnimalMoods>())
        _moods = moods->getManager();
}

void ConditionTooltip::constructed() {
    GUIContainer::constructed();
    setMouseEnabled(false);
    const double moodCount = static_cast<double>(G::cnt->getTable(T::ANIMAL_MOODS).size());
    // With four moods this is (4 + 2.3) * 69 / 2 = 217.35. The last row then starts at 148.35 and
    // the mood rows run from -148.35 to 127.65, which leaves 20.7 for the divider.
    const double halfHeight = (moodCount + kOtherRows) * kRowHeight / 2;
    const double lastRow = halfHeight - kRowHeight;
    // The body stops 25 short at both ends, where the end pieces are attached.
    addBalloon(halfHeight - kBalloonOverlap);
    addLabel(*this, G::cnt->getLockit(TextIds::HOW_IT_IS_DOING), "describe_blue_40", at(kHeadingBox, -halfHeight));
    _moodRows = add(make<GUIContainer>(), {0, kRowHeight - halfHeight});
    add(gui::asset("gui_divider_25percent_wide"), {0, lastRow - kBalloonOverlap / 2});

    const auto condition = _moods ? _moods->getCondition() : nullptr;
    addLabel(*this, G::cnt->getLockit(TextIds::DONATIONS), "buttons_40", at(kNameBox, lastRow), HAlign::Right);
    // The style is chosen once, from the condition at the time of opening; later updates change
    // just the text.
    _donationRate = addLabel(*this, "", condition ? styleOf(*condition) : "describe_yellow_48", at(kValueBox, lastRow),
                             HAlign::Left);
    // Calls update at once as well, so the rate label and the row container must already exist.
    G::timeMgr->callAndAddToTimer(this, &ConditionTooltip::update);
}

void ConditionTooltip::addBalloon(double halfHeight) {
    const Ref<gui::GUIImage> fill = gui::asset("tooltip_fill");
    // Stretches the fill to the full height: a half height of 192.35 and an image 100 high give a
    // scale of 3.847.
    gui::GUIUtil::addTo(*this, *fill, 0, -halfHeight, 1, 2 * halfHeight / fill->originalImageHeight);
    for (const double side : {1, -1})
        gui::GUIUtil::addTo(*this, *gui::asset("tooltip_bottom_no_arrow"), 0, side * halfHeight, 1,
                            side * kBalloonEndScale);
}

void ConditionTooltip::update() {
    _donationRate->setText(link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::CONDITION_RATE_A_MINUTE),
                                                                   {perMinute(_animal->getDonationModifier())}));
    // Clears the previous rows, or each update would draw new ones over them.
    _moodRows->removeAllChildren(true);
    double y = 0;
    for (const Value row : G::cnt->getTable(T::ANIMAL_MOODS).items()) {
        addMoodRow(row, y);
        y += kRowHeight;
    }
}

void ConditionTooltip::addMoodRow(const Value& row, double y) {
    addLabel(*_moodRows, G::cnt->getLockit(row["title_text_id"]) + ":", "buttons_40", at(kNameBox, y), HAlign::Right);
    const auto mood = _moods ? _moods->getMood(row["id"].toText()) : nullptr;
    // A missing mood manager, mood or current state all lead to the lock and its explanation.
    if (const auto state = mood ? mood->currentState() : nullptr) {
        const std::string style = styleOf(*state);
        addLabel(*_moodRows, G::cnt->getLockit(state->data()["title_text_id"]), style, at(kStateBox, y), HAlign::Left);
        // The doubled braces come out as single ones, so 10 a minute becomes "10 %r{gold}".
        addLabel(*_moodRows, text::format("{} %r{{gold}}", perMinute(state->donation())), style, at(kEarningsBox, y),
                 HAlign::Left);
    } else {
        _moodRows->add(gui::asset("gui_icon_lock"), kLockAt + Point{0, y}, kLockScale);
        addLabel(*_moodRows, G::cnt->getLockit(row["lock_text_id"]), "buttons_40", at(kLockTextBox, y), HAlign::Left);
    }
}

} // namespace zanderly::ui
