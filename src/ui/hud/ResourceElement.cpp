/*
 * Shows a property's value as the label of a HUD button, with an optional ring around it. The
 * setters must run before `create`, which builds the ring and ends with the first `update`. The
 * level's variant also works out how far the experience has come within the present level, for the
 * ring and for the tooltip text.
 */
#include "ui/hud/ResourceElement.h"

#include "gui/bars/GUICircleProgressBar.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr Size kLevelLabelSize{79, 37};
/// The number is drawn larger than its box, so that it fills the star inside the ring.
constexpr double kLevelLabelScale = 1.7;

int playerLevel() {
    return G::property->getValue(shell::GameEnum::LEVEL).toInt32();
}

Value levelRow(int level) {
    return G::cnt->getData(T::LEVELS, std::to_string(level));
}

/// The experience at which a level is left.
int endOfLevel(int level) {
    return levelRow(level)["next_level_xp"].toInt32();
}

} // namespace

ResourceElement& ResourceElement::setResource(std::string_view property) {
    _resource = property;
    return *this;
}

ResourceElement& ResourceElement::addProgressBar(std::string_view style) {
    _progressBarStyle = style;
    return *this;
}

gui::GUITrigger& ResourceElement::create() {
    HudElementItem::create();
    if (!_progressBarStyle.empty()) {
        _progressBar = add(make<gui::GUICircleProgressBar>(_progressBarStyle));
        _progressBar->setMouseEnabled(false);
    }
    // Comes last, since it writes to the label and, for a level, to the ring built above.
    update();
    return *this;
}

void ResourceElement::update() {
    setText(G::property->getValue(_resource).toText());
}

Value LevelElement::currentLevelRow() {
    return levelRow(playerLevel());
}

// Needs the ring, so `addProgressBar` must have been called before `create`. If level 1 ends at
// 100 and level 2 at 250, a player of level 2 with 160 gets a ring from 100 to 250 and the text
// "60/150". A level whose end is 0 has nothing to reach: its ring is drawn full.
void LevelElement::update() {
    const int level = playerLevel();
    const double xp = G::property->getValue(shell::GameEnum::XP).toNumber();
    const double lower = level <= 1 ? 0 : endOfLevel(level - 1);
    const double upper = endOfLevel(level);
    if (upper > 0)
        _progressBar->setValues(lower, upper, xp);
    else
        _progressBar->setValues(0, 1, 1);
    // The lower end bound keeps the second number from going negative when the level's end is 0.
    _tooltipText = text::format("{}/{}", xp - lower, std::max(upper - lower, 0.0));
    ResourceElement::update();
}

Rect LevelElement::labelBox() const {
    return {-kLevelLabelSize.width / 2, -kLevelLabelSize.height / 2, kLevelLabelSize.width, kLevelLabelSize.height};
}

void LevelElement::updateLabel() {
    ResourceElement::updateLabel();
    if (!label())
        return;
    const Point middle = labelBox().center();
    label()->setScale(kLevelLabelScale);
    // The enlarged label is moved so that its middle stays on the box's: 79 by 37 becomes 134.3 by
    // 62.9, so its corner goes to (-67.15, -31.45).
    label()->setPosition({middle.x - kLevelLabelSize.width * kLevelLabelScale / 2,
                          middle.y - kLevelLabelSize.height * kLevelLabelScale / 2});
}

} // namespace zanderly::ui
