/*
 * Lays a near end, a stretched inside and a far end along one axis, which a subclass supplies
 * through `orient`, `placeAlong` and `scaleAlong`. New values, a new maximum and the steps of an
 * animation lead to `redraw`, which sizes the pieces and then lets `chooseStyle` swap the pictures
 * if another threshold applies. The pieces come into being in `create`, which needs a style, so
 * both calls must come before the first value.
 */
#include "gui/bars/GUIProgressBar.h"

#include "gui/GUIUtil.h"
#include "gui/images/GUIAssets.h"
#include "gui/text/GUITextField.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::gui {
namespace {

/// By how much the inside picture is shorter than an end piece.
constexpr double kInsideShortfall = 2;
/// The inside reaches a little over the far end, so that no seam shows, but not so far as to square it off.
constexpr double kInsideOverlap = 1.04;
constexpr double kLongestOverlap = 3;

} // namespace

GUIProgressBar::GUIProgressBar(double size, bool dynamicStyle, bool allowAlpha)
    : _size(size), _dynamicStyle(dynamicStyle), _allowAlpha(allowAlpha) {}

GUIProgressBar& GUIProgressBar::setStyle(std::string_view style, int graphicSize, bool hasTwoEndings) {
    useStyles({Style{std::string(style)}}, graphicSize, hasTwoEndings);
    return *this;
}

GUIProgressBar& GUIProgressBar::setMultiStyle(const Value& styles, int graphicSize, bool hasTwoEndings) {
    std::vector<Style> sorted;
    for (const Value pair : styles.items())
        sorted.push_back({pair[0].toText(), pair[1].toNumber()});
    // Pairs with equal thresholds keep their given order, and `chooseStyle` settles on the last of
    // them.
    std::ranges::stable_sort(sorted, {}, &Style::threshold);
    useStyles(std::move(sorted), graphicSize, hasTwoEndings);
    return *this;
}

void GUIProgressBar::useStyles(std::vector<Style> styles, int graphicSize, bool hasTwoEndings) {
    _styles = std::move(styles);
    // An index left from a longer list could lie past the end of the new one, and `getStyle` would
    // throw.
    _currentStyle = 0;
    _graphicSize = graphicSize;
    _hasTwoEndings = hasTwoEndings;
}

GUIProgressBar& GUIProgressBar::create() {
    const ImageOptions options{.allowAlpha = _allowAlpha};
    _glow = make<GUIImage>();
    _glow->setVisible(false);
    _begin = GUIAssets::getAsset(getStyle() + "_left", options);
    _begin->setCropMethod(CropMethod::RECT_CROP_RIGHT_BOTTOM);
    _fill = GUIAssets::getAsset(getStyle() + "_inside", options);
    _end = GUIAssets::getAsset(endPicture(), options);
    _end->setCropMethod(_hasTwoEndings ? CropMethod::RECT_CROP_LEFT_TOP : CropMethod::RECT_CROP_RIGHT_BOTTOM);

    // Each piece goes in at the bottom, so the far end lies lowest, under the inside that overlaps
    // it. Children that were there before, such as a label, stay above all the pieces.
    for (const Ref<GUIImage>& piece : {_glow, _begin, _fill, _end}) {
        addChildAt(*piece, 0);
        orient(*piece);
    }
    placeAlong(*_begin, _graphicSize);
    placeAlong(*_fill, _graphicSize);
    if (!_hasTwoEndings)
        scaleAlong(*_end, -1);
    return *this;
}

std::string GUIProgressBar::endPicture() const {
    return getStyle() + (_hasTwoEndings ? "_right" : "_left");
}

GUIProgressBar& GUIProgressBar::updateStyle(std::string_view style) {
    // The test for an empty list comes before `getStyle`, which throws when there is no style.
    if (!_dynamicStyle || _styles.empty() || style == getStyle())
        return *this;
    removeAllChildren(true);
    breakAnimate();
    // One style takes the place of the whole list, so a bar with several styles loses its
    // thresholds here. The new glow starts hidden.
    setStyle(style, _graphicSize, _hasTwoEndings).create();
    redraw();
    return *this;
}

GUIProgressBar& GUIProgressBar::setValues(double min, double max, double value) {
    _minimum = min;
    _maximum = max;
    // The limits are stored first because `setValue` clamps to them.
    setValue(value);
    return *this;
}

void GUIProgressBar::setValue(double value) {
    _value = GUIUtil::clamp(value, _minimum, _maximum);
    redraw();
}

void GUIProgressBar::setMaximum(double maximum) {
    _maximum = maximum;
    redraw();
}

void GUIProgressBar::redraw() {
    // After disposal a late `setValue` still stores its number but no longer touches the pieces.
    if (disposed())
        return;
    const int filled = std::max(0, toInt32(roundHalfUp(_size * percent())));
    const int inside = filled - 2 * _graphicSize;
    _fill->setVisible(inside > 0);
    if (inside > 0) {
        // The ends may still be cropped from a shorter fill.
        _begin->resetCropping();
        _end->resetCropping();
        // An inside of 50 is drawn 52 long and one of 200 is drawn 203 long, where the fixed limit
        // takes over. Dividing by the picture's own length turns this into a scale.
        const double length = std::min(inside * kInsideOverlap, inside + kLongestOverlap);
        scaleAlong(*_fill, length / (_graphicSize - kInsideShortfall));
    } else {
        // A fill too short for two whole ends is shared between them, and an odd unit goes to the
        // far end. With ends of 8, a fill of 9 crops them to 4 and 5 and places the far end at 1.
        const int half = filled / 2;
        _begin->cropWidthTo(half);
        _end->cropWidthTo(filled - half);
    }
    placeAlong(*_end, filled - _graphicSize);
    chooseStyle();
}

void GUIProgressBar::chooseStyle() {
    std::size_t chosen = 0;
    // With thresholds 0, 0.3 and 0.7, a share of 0.5 stops at the second style. The first style
    // also serves shares below its own threshold. For a NaN share the negated test holds
    // throughout, so the last style is taken.
    while (chosen + 1 < _styles.size() && !(_styles[chosen + 1].threshold > percent()))
        ++chosen;
    // Compared before `_currentStyle` moves, since `getStyle` reads it. Neighbouring steps that
    // share a name cause no reload.
    const bool differs = _styles[chosen].name != getStyle();
    _currentStyle = chosen;
    if (differs)
        updateGraphics();
}

// Loads the pictures into the existing pieces, so these keep their place among the children,
// unlike in `updateStyle`, which builds new ones.
void GUIProgressBar::updateGraphics() {
    const ImageOptions options{.allowAlpha = _allowAlpha};
    GUIAssets::loadAssetToRenderer(*_begin, getStyle() + "_left", options);
    GUIAssets::loadAssetToRenderer(*_fill, getStyle() + "_inside", options);
    GUIAssets::loadAssetToRenderer(*_end, endPicture(), options);
    // A hidden glow gets its picture when it is shown.
    if (_glow->visible())
        GUIAssets::loadAssetToRenderer(*_glow, getStyle() + "_glow", options);
}

void GUIProgressBar::showGlow(std::string_view glowName) {
    const std::string name = glowName.empty() ? getStyle() + "_glow" : std::string(glowName);
    GUIAssets::loadAssetToRenderer(*_glow, name, {.allowAlpha = _allowAlpha});
    _glow->setVisible(true);
    moveGlowToEnd();
}

void GUIProgressBar::moveGlowToEnd() {
    _glow->setPosition(_end->position());
}

void GUIProgressBar::animateFillTo(double target, std::function<void()> onComplete, double fullUpdateTime,
                                   std::function<void()> onUpdate) {
    // An animation still running would go on writing over the new value.
    breakAnimate();
    target = GUIUtil::clamp(target, _minimum, _maximum);
    // Whether the glow follows is settled here, once, by its visibility at the start.
    if (!onUpdate && _glow->visible())
        onUpdate = [this] { moveGlowToEnd(); };

    // With both shares capped at 1, a value above the maximum adds no time. From 0.25 to 0.75 at
    // 0.5 seconds a sweep takes 0.25 seconds.
    const double seconds = (std::min(shareAt(target), 1.0) - std::min(percent(), 1.0)) * fullUpdateTime;
    // The negated test catches a NaN from an empty range as well as a fall or no change. The
    // callbacks still run, the update before the completion.
    if (!(seconds > 0)) {
        setValue(target);
        for (const auto& callback : {onUpdate, onComplete}) {
            if (callback)
                callback();
        }
        return;
    }
    // Each step goes through `setValue`, so the style can change on the way.
    _animation = platform::tween(*this, seconds)
                     .property("value", &GUIProgressBar::value, &GUIProgressBar::setValue, target)
                     .ease(platform::Ease::linear());
    if (onUpdate)
        _animation->updated.add(this, std::move(onUpdate));
    if (onComplete)
        _animation->completed.add(this, std::move(onComplete));
}

void GUIProgressBar::breakAnimate() {
    platform::cancel(_animation);
}

void GUIProgressBar::setText(std::string_view text) {
    getLabel()->setText(text);
}

Ref<GUITextField> GUIProgressBar::getLabel() const {
    throw std::logic_error("Does NOT support labels!");
}

void GUIProgressBar::dispose() {
    breakAnimate();
    GUIContainer::dispose();
}

} // namespace zanderly::gui
