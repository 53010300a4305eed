/*
 * Builds a bar from stretched and mirrored pictures and keeps its slider in step with a scroll
 * view. Style, alpha and target must be set before `create`, which adds the pieces, measures the
 * cap and subscribes to the view's signals. From then on each signal leads to `update`, while
 * `updateSize` lays out the track again first; both need the pieces that `create` made.
 */
#include "gui/scroll/GUIScrollBar.h"

#include "gui/images/GUIAssets.h"
#include "gui/scroll/IScrollView.h"

#include <cmath>

namespace zanderly::gui {
namespace {

/// By how much the stretched pictures are shorter than a cap.
constexpr double kInsideShortfall = 2;
constexpr double kShortestSlider = 2;

} // namespace

GUIScrollBar& GUIScrollBar::setStyle(std::string_view style, bool isDynamic, bool hasEndings) {
    _style = style;
    _isDynamic = isDynamic;
    _hasEndings = isDynamic && hasEndings;
    return *this;
}

GUIScrollBar& GUIScrollBar::setTarget(IScrollView& view) {
    _view = view;
    return *this;
}

GUIScrollBar& GUIScrollBar::allowAlpha() {
    _allowAlpha = true;
    return *this;
}

GUIScrollBar& GUIScrollBar::create() {
    _end = addPiece("_left");
    scaleAlong(*_end, -1);
    _fill = addPiece("_inside");
    _begin = addPiece("_left");
    _graphicSize = toInt32(_begin->originalImageWidth);
    if (_hasEndings) {
        _sliderBegin = addPiece("_side");
        _sliderEnd = addPiece("_side");
        scaleAlong(*_sliderEnd, -1);
    }
    _slider = addPiece("_point");

    _view->itemAddedSignal().add(this, &GUIScrollBar::update);
    _view->itemRemovedSignal().add(this, &GUIScrollBar::update);
    _view->updateSignal().add(this, &GUIScrollBar::update);
    layOutTrack();
    update();
    return *this;
}

Ref<GUIImage> GUIScrollBar::addPiece(std::string_view suffix) {
    Ref<GUIImage> piece = add(GUIAssets::getAsset(_style + std::string(suffix), {.allowAlpha = _allowAlpha}));
    orient(*piece);
    return piece;
}

void GUIScrollBar::layOutTrack() {
    // With size 200 and a cap of 20 this is 160 / 18, so an inside picture 18 long covers 160 and
    // the end piece goes to 180.
    const double stretch = (_size - 2 * _graphicSize) / (_graphicSize - kInsideShortfall);
    placeAlong(*_begin, _graphicSize);
    placeAlong(*_fill, _graphicSize);
    scaleAlong(*_fill, stretch);
    placeAlong(*_end, _graphicSize + _fill->originalImageWidth * stretch);
}

void GUIScrollBar::updateSize(int size) {
    _size = size;
    layOutTrack();
    update();
}

void GUIScrollBar::update() {
    setVisible(_view->getChildrenAmount() > _view->getVisiblePositions());
    if (!_isDynamic)
        placeAlong(*_slider, roundHalfUp(_size * _view->getPercentagePosition()));
    else if (visible())
        updateDynamicSlider();
}

// Called only while there are more items than visible positions, which keeps the item count it
// divides by above zero. With size 200, a cap of 20, end pieces and 5 of 10 items visible, the
// length is 100 - 36 = 64 and the travel 96, so halfway the slider starts at 68.
void GUIScrollBar::updateDynamicSlider() {
    const double insideWidth = _graphicSize - kInsideShortfall;
    double length = std::trunc(_size * _view->getVisiblePositions() / _view->getChildrenAmount());
    if (_hasEndings)
        length = std::max(kShortestSlider, length - 2 * insideWidth);
    const double margin = _hasEndings ? _graphicSize : 0;
    const double travel = std::max(0.0, _size - length - 2 * margin);
    const double position = margin + roundHalfUp(travel * _view->getPercentagePosition());

    scaleAlong(*_slider, length / insideWidth);
    placeAlong(*_slider, position);
    if (_hasEndings) {
        placeAlong(*_sliderBegin, position);
        placeAlong(*_sliderEnd, position + length);
    }
}

} // namespace zanderly::gui
