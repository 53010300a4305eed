/*
 * Turns one pair into a picture made by RewardViewFactory, with an optional background, amount and
 * tooltip. The setters only store options or pass them on, and create() reads them, so they must
 * be called before it. When the factory gives no picture, create() adds nothing and returns before
 * addListeners().
 */
#include "ui/widgets/rewards/RewardView.h"

#include "base/Text.h"
#include "gui/Elements.h"
#include "platform/Stage.h"
#include "ui/widgets/rewards/IRewardView.h"
#include "ui/widgets/tooltip/ITooltipContent.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

constexpr double kLabelShareOfSize = 0.75;

} // namespace

// The factory reads _reward, which is filled first because the header declares it before _picture.
RewardView::RewardView(Value reward) : _reward(std::move(reward)), _picture(RewardViewFactory::build(_reward)) {}

RewardView& RewardView::setSize(double size) {
    if (_picture)
        _picture->setSize(size);
    return *this;
}

RewardView& RewardView::allowAlpha() {
    if (_picture)
        _picture->allowAlpha();
    return *this;
}

RewardView& RewardView::allowInfo() {
    _allowInfo = true;
    return *this;
}

RewardView& RewardView::setBackground(std::string_view assetName) {
    _background = assetName;
    return *this;
}

RewardView& RewardView::setText(std::string_view style, Label label) {
    _textStyle = style;
    _label = std::move(label);
    return *this;
}

RewardView& RewardView::create() {
    if (!_picture)
        return *this;
    // Added first, so that it lies behind the picture.
    if (!_background.empty())
        add(gui::asset(_background, {.allowAlpha = _picture->isAlphaAllowed()}));
    add(_picture->create());
    // With onlyAboveOne set, an amount of 1 hides a custom text too.
    if (!_textStyle.empty() && (!_label.onlyAboveOne || amount() > 1))
        addLabel();
    addListeners();
    return *this;
}

void RewardView::addLabel() {
    const std::string words = _label.customText.empty() ? text::format("x{}", amount()) : _label.customText;
    // A picture of size 120 gets a box 90 wide.
    const double width = _label.width > 0 ? _label.width : kLabelShareOfSize * _picture->getSize();
    const auto field = gui::label(words, _textStyle, {width, _label.height});
    field->setMultiline(false);
    field->setHAlign(_label.hAlign);
    field->setVAlign(_label.vAlign);
    add(field, _label.at);
}

void RewardView::grayOut(double contrast, double brightness) {
    if (_picture)
        _picture->grayOut(contrast, brightness);
}

void RewardView::clearGrayOut() {
    if (_picture)
        _picture->clearGrayOut();
}

std::vector<Ref<vexlin::Node>> RewardView::touchNodes() const {
    if (!_picture)
        return {};
    return {_picture->node()};
}

void RewardView::onTouchBegin(const platform::TouchEvent& touch) {
    TriggerBase::onTouchBegin(touch);
    if (!_allowInfo)
        return;
    const auto tooltip = make<Tooltip>();
    tooltip->setContent(*_picture->getTooltipContent()).show(platform::stage().pointer());
    _tooltip = tooltip;
}

void RewardView::onTouchEnd(const platform::TouchEvent& touch) {
    TriggerBase::onTouchEnd(touch);
    closeTooltip();
}

void RewardView::closeTooltip() {
    // The reference is emptied before the tooltip is disposed of, so closing twice, at the touch's
    // end and again in dispose(), does nothing more.
    if (const Ref<Tooltip> tooltip = std::exchange(_tooltip, nullptr).lock())
        tooltip->dispose();
}

void RewardView::dispose() {
    // The tooltip was never added as a child, so it has to be closed here by name.
    closeTooltip();
    TriggerBase::dispose();
}

} // namespace zanderly::ui
