#pragma once

#include "gui/images/GUIImage.h"

namespace zanderly::gui {

class IScrollView;

/// Shows where a scroll view stands, while that has more items than it shows. It takes no part in moving it.
class GUIScrollBar : public GUIContainer {
public:
    /// A dynamic slider is as long as the visible share of the items, and may have end pieces.
    GUIScrollBar& setStyle(std::string_view style, bool isDynamic = false, bool hasEndings = false);
    GUIScrollBar& setTarget(IScrollView& view);
    GUIScrollBar& allowAlpha();
    GUIScrollBar& create();

    void update();
    void updateSize(int size);

protected:
    explicit GUIScrollBar(double size) : _size(size) {}

    // The bar's direction.
    virtual void orient(GUIImage& piece) = 0;
    virtual void placeAlong(GUIImage& piece, double distance) = 0;
    virtual void scaleAlong(GUIImage& piece, double scale) = 0;

private:
    Ref<GUIImage> addPiece(std::string_view suffix);
    void layOutTrack();
    void updateDynamicSlider();

    double _size;
    std::string _style;
    bool _isDynamic = false;
    bool _hasEndings = false;
    bool _allowAlpha = false;
    int _graphicSize = 0;
    Weak<IScrollView> _view;

    Ref<GUIImage> _begin;
    Ref<GUIImage> _fill;
    Ref<GUIImage> _end;
    Ref<GUIImage> _slider;
    Ref<GUIImage> _sliderBegin;
    Ref<GUIImage> _sliderEnd;
};

/// A scroll bar that runs to the right of its origin.
class GUIHorizontalScrollBar : public GUIScrollBar {
public:
    explicit GUIHorizontalScrollBar(double size) : GUIScrollBar(size) {}

private:
    void orient(GUIImage&) override {}
    void placeAlong(GUIImage& piece, double distance) override { piece.setX(distance); }
    void scaleAlong(GUIImage& piece, double scale) override { piece.setScaleX(scale); }
};

/// A scroll bar that runs down from its origin.
class GUIVerticalScrollBar : public GUIScrollBar {
public:
    explicit GUIVerticalScrollBar(double size) : GUIScrollBar(size) {}

private:
    void orient(GUIImage& piece) override { piece.setRotation(90); }
    void placeAlong(GUIImage& piece, double distance) override { piece.setY(distance); }
    void scaleAlong(GUIImage& piece, double scale) override { piece.setScaleY(scale); }
};

} // namespace zanderly::gui
