/*
 * Builds a two-picture toggle: the setters store options, and create turns them into a background
 * that takes the taps and a tick laid over it. The tick's visibility is the whole state, so
 * checking, clearing and reading all go through that one picture. Set the options before create,
 * since a later change does not reach pictures already built.
 */
#include "ui/widgets/controls/Checkbox.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"

namespace zanderly::ui {

Checkbox& Checkbox::setStyle(std::string_view backgroundAsset) {
    _style = backgroundAsset;
    return *this;
}

Checkbox& Checkbox::setThick(std::string_view asset, double scaleX, double scaleY) {
    _tickStyle = asset;
    _tickScale = {scaleX, scaleY};
    return *this;
}

Checkbox& Checkbox::extendHitmask(double units) {
    _hitmaskExtension = units;
    return *this;
}

Checkbox& Checkbox::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

Checkbox& Checkbox::create() {
    _background = add(gui::asset(_style, {.allowAlpha = _allowAlpha}));
    _background->extendHitmask(_hitmaskExtension);
    enableManualCheck();

    _tick = gui::asset(_tickStyle, {.allowAlpha = _allowAlpha});
    // The tick lies over the background, which holds the tap listener, so it must let touches
    // through.
    _tick->setMouseEnabled(false);
    gui::GUIUtil::addTo(*this, *_tick, 0, 0, _tickScale.x, _tickScale.y);
    uncheck();
    return *this;
}

void Checkbox::check() {
    _tick->setVisible(true);
}

void Checkbox::uncheck() {
    _tick->setVisible(false);
}

bool Checkbox::isChecked() const {
    // Before create there is no tick yet, which reads as unchecked.
    return _tick && _tick->visible();
}

void Checkbox::toggle() {
    _tick->setVisible(!isChecked());
    onChanged.dispatch(isChecked());
}

void Checkbox::enable() {
    setMouseEnabled(true);
    _background->clearGrayOut();
}

void Checkbox::disable() {
    uncheck();
    _background->grayOut(1, 0);
    setMouseEnabled(false);
}

void Checkbox::enableManualCheck() {
    _background->onTap(this, &Checkbox::toggle);
}

void Checkbox::disableManualCheck() {
    _background->removeListener(vexlin::events::kTouchTap, this, &Checkbox::toggle);
}

void Checkbox::dispose() {
    onChanged.removeAll();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
