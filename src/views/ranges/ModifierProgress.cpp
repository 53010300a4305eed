/*
 * Stacks two bars with a top fill, a glass, an icon and two texts into one gauge. The boost bar is
 * added before the value bar, so it shows only where it stands higher. A plain value sets both
 * bars, while a temporary one moves the boost bar alone. Which text shows depends on the boost
 * bar's current value, so the full display has to be updated after that bar changes.
 */
#include "views/ranges/ModifierProgress.h"

#include "base/Numbers.h"
#include "gui/Elements.h"
#include "gui/bars/GUIVerticalProgressBar.h"

#include <algorithm>

namespace zanderly::views {
namespace {

constexpr double kBarLength = 221;
constexpr int kBarEnd = 18;
constexpr Point kBarFoot{0, 110};
// 110 - 221 = -111, so the bar reaches from 110 below the origin to 111 above it.
constexpr Point kBarTop{0, kBarFoot.y - kBarLength};
constexpr Point kIconAt{0, 140};
constexpr double kIconSize = 90;
constexpr double kTextsY = -155;
constexpr Size kValueBox{84, 47};
constexpr Size kFullBox{123, 72};

Ref<gui::GUITextField> addText(gui::GUIContainer& gauge, std::string_view style, Size box) {
    auto field = gauge.add(gui::label("", style, box), {-box.width / 2, kTextsY - box.height / 2});
    field->setMultiline(false);
    field->setVAlign(gui::VAlign::Middle);
    return field;
}

} // namespace

ModifierProgress::ModifierProgress(const Value& modifier) : _maxValue(modifier["max_value"].toNumber()) {
    const Value visuals = modifier["visuals"];
    add(gui::asset("progressbar_boosts_opaque_bkgd"));
    _boostBar = addBar(visuals["progress_boost"]);
    _valueBar = addBar(visuals["progress"]);
    _topFill = add(gui::asset(visuals["progress"].toText() + "_top_fill"), kBarTop);
    _glass = add(gui::asset("progressbar_boosts_glass"));

    const auto icon = gui::icon(visuals["img"].textOr());
    // A wide icon shrinks to 90, but a small one is not enlarged: a width of 180 gives a scale of
    // 0.5, a width of 60 gives 1.
    add(icon, kIconAt, std::min(1.0, kIconSize / icon->originalImageWidth))->setMouseEnabled(false);
    _valueText = addText(*this, "describe_36", kValueBox);
    _fullText = addText(*this, "describe_yellow_48", kFullBox);
    updateFullDisplay();
}

Ref<gui::GUIProgressBar> ModifierProgress::addBar(const Value& style) {
    const auto bar = add(make<gui::GUIVerticalProgressBar>(kBarLength), kBarFoot);
    return bar->setStyle(style.toText(), kBarEnd, false).create().setValues(0, _maxValue, 0);
}

void ModifierProgress::setValue(double value) {
    // An animation still running from a preview has to stop first, or it could move the bar away
    // from the new value.
    _boostBar->breakAnimate();
    _boostBar->setValue(value);
    _valueBar->setValue(value);
    _boostBar->hideGlow();
    showPercentage(value);
    updateFullDisplay();
}

void ModifierProgress::setTempValue(double value) {
    // With a maximum of 100, a base of 90 and a rise of 20 preview as 100, in the bar and in the
    // text.
    const double capped = std::min(value, _maxValue);
    _boostBar->showGlow("progress_bar_power_boost_glow");
    // The text changes at once, but the full display waits for the callback because it reads the
    // value that the animation is moving.
    _boostBar->animateFillTo(capped, [this] { updateFullDisplay(); });
    showPercentage(capped);
}

void ModifierProgress::showPercentage(double value) {
    for (const Ref<gui::GUITextField>& field : {_valueText, _fullText})
        field->setText(toText(value) + "%");
}

void ModifierProgress::updateFullDisplay() {
    const bool full = _boostBar->value() == _boostBar->maximum();
    _fullText->setVisible(full);
    _topFill->setVisible(full);
    _valueText->setVisible(!full);
}

std::vector<Ref<vexlin::Node>> ModifierProgress::touchNodes() const {
    return {_glass->node()};
}

} // namespace zanderly::views
