/*
 * Gathers a button's settings through chained calls and builds its children from them in `create`:
 * background, face, icon and label, in this order. The face comes from the style object, which
 * must be set before `create` and also gives the label its default size. Text that arrives earlier
 * waits in `_tmpText` until there is a label. Later calls to scale, disable or enable the button
 * are passed on to its pictures, with the label handled separately.
 */
#include "gui/buttons/GUITrigger.h"

#include "gui/GUIUtil.h"
#include "gui/buttons/TriggerStyles.h"
#include "gui/images/GUIAssets.h"
#include "gui/text/GUITextField.h"

namespace zanderly::gui {
namespace {

constexpr std::string_view kDisabledTextStyle = "buttons_grey_40";
/// The share of the style that a label without an area of its own gets.
constexpr double kLabelShare = 0.8;

} // namespace

GUITrigger& GUITrigger::setStyle(std::string_view style) {
    _style = make<RegularStyle>(style);
    return *this;
}

GUITrigger& GUITrigger::setExtendableStyle(std::string_view style, int graphicWidth, int triggerWidth,
                                           bool hasTwoEndings) {
    _style = make<ExtendableStyle>(style, graphicWidth, triggerWidth, hasTwoEndings);
    return *this;
}

GUITrigger& GUITrigger::setBackground(std::string_view asset) {
    _triggerBg = asset;
    return *this;
}

GUITrigger& GUITrigger::setAsset(std::string_view name, Point at, double scaleX, double scaleY) {
    // The name is looked up below "popups/", while `setIcon` takes its path whole.
    _icon = {std::string("popups/").append(name), at, scaleX, scaleY, false};
    return *this;
}

GUITrigger& GUITrigger::setIcon(std::string_view path, Point at, double scaleX, double scaleY) {
    _icon = {std::string(path), at, scaleX, scaleY, true};
    return *this;
}

GUITrigger& GUITrigger::setMaxSize(int size) {
    _maxSize = size;
    return *this;
}

GUITrigger& GUITrigger::addTextField(std::string_view style, HAlign hAlign, VAlign vAlign, std::optional<Rect> area) {
    _textStyle = style;
    _hAlign = hAlign;
    _vAlign = vAlign;
    _textArea = area;
    return *this;
}

GUITrigger& GUITrigger::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

GUITrigger& GUITrigger::create() {
    if (!_triggerBg.empty())
        _bgGraphic = add(GUIAssets::getAsset(_triggerBg, {.allowAlpha = _allowAlpha}));
    // Setting up the style creates its pictures, and `setupLabel` may measure them, so the face
    // has to come first.
    _triggerBase = add(_style->setup(_allowAlpha));
    if (!_icon.path.empty())
        createIcon();
    setupLabel();
    addListeners();
    return *this;
}

void GUITrigger::createIcon() {
    _iconGraphic = GUIAssets::getImage(_icon.path, {.center = _icon.center, .allowAlpha = _allowAlpha});
    // A maximum of 0 means no limit. The scale is capped at 1, so icons are not enlarged: with a
    // maximum of 40, a longest side of 80 gives 0.5 and one of 20 gives 1.
    if (_maxSize != 0) {
        const double longestSide = std::max(_iconGraphic->originalImageWidth, _iconGraphic->originalImageHeight);
        _icon.scaleX = _icon.scaleY = std::min(1.0, _maxSize / longestSide);
    }
    GUIUtil::addTo(*this, *_iconGraphic, _icon.at.x, _icon.at.y, _icon.scaleX, _icon.scaleY);
}

void GUITrigger::setupLabel() {
    _label = createTextField();
    updateLabel();
    // The stored text and parameters are emptied as they are handed over. From here on `setText`
    // goes straight to the label.
    if (!_tmpText.empty())
        _label->setText(std::exchange(_tmpText, {}), std::exchange(_tmpParameters, {}));
    addChild(*_label);
}

Ref<GUITextField> GUITrigger::createTextField() {
    // The default is stored, so that `updateLabel` finds an area too. A face of 200 by 50 gives a
    // label of 160 by 40.
    if (!_textArea)
        _textArea = Rect{0, 0, kLabelShare * _style->getWidth(), kLabelShare * _style->getHeight()};
    auto field = make<GUITextField>(_textStyle, _textArea->width, _textArea->height);
    field->setMultiline(false);
    field->setVAlign(_vAlign);
    field->setHAlign(_hAlign);
    return field;
}

void GUITrigger::updateLabel() {
    if (!_label || !_textArea)
        return;
    _label->updateDimensions(toInt32(_textArea->width), toInt32(_textArea->height));
    // Half the size back from the button's origin centres the field, and x and y then shift it: an
    // area at (5, 0) of 160 by 40 puts its corner at (-75, -20).
    _label->setPosition({-_textArea->width / 2 + _textArea->x, -_textArea->height / 2 + _textArea->y});
}

void GUITrigger::setText(std::string_view text, const TextParameters& parameters) {
    if (_label) {
        _label->setText(text, parameters);
    } else {
        _tmpText = text;
        _tmpParameters = parameters;
    }
}

void GUITrigger::disable() {
    TriggerBase::disable();
    // The label is greyed by a change of text style, so `enable` has to set `_textStyle` again.
    _label->setStyle(kDisabledTextStyle);
    _style->grayOut();
    for (const Ref<GUIImage>& image : {_bgGraphic, _iconGraphic}) {
        if (image)
            image->grayOut(1, 0);
    }
}

void GUITrigger::enable() {
    TriggerBase::enable();
    _label->setStyle(_textStyle);
    _style->clearGrayOut();
    for (const Ref<GUIImage>& image : {_bgGraphic, _iconGraphic}) {
        if (image)
            image->clearGrayOut();
    }
}

void GUITrigger::setScaleX(double scale) {
    for (const Ref<GUIContainer>& picture : pictures())
        picture->setScaleX(scale);
    // The base keeps only the magnitude, so a minus sign reaches the pictures alone.
    TriggerBase::setScaleX(scale);
    updateLabel();
}

void GUITrigger::setScaleY(double scale) {
    for (const Ref<GUIContainer>& picture : pictures())
        picture->setScaleY(scale);
    TriggerBase::setScaleY(scale);
    updateLabel();
}

std::vector<Ref<GUIContainer>> GUITrigger::pictures() const {
    std::vector<Ref<GUIContainer>> pictures{_bgGraphic, _triggerBase, _iconGraphic};
    // The background and the icon are null in a button made without them.
    std::erase(pictures, Ref<GUIContainer>());
    return pictures;
}

std::vector<Ref<vexlin::Node>> GUITrigger::touchNodes() const {
    std::vector<Ref<vexlin::Node>> nodes{_triggerBase->node()};
    if (_iconGraphic)
        nodes.emplace_back(_iconGraphic->node());
    return nodes;
}

void GUITrigger::dispose() {
    // `_triggerBase` is set in `create`, which also adds the listeners, so without it there are
    // none to remove.
    if (_triggerBase)
        removeListeners();
    TriggerBase::dispose();
}

} // namespace zanderly::gui
