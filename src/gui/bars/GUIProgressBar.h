#pragma once

#include "base/Value.h"
#include "gui/images/GUIImage.h"

#include <functional>

namespace zanderly::platform {
class Tween;
}

namespace zanderly::gui {

class GUITextField;

/// The base of the straight bars, built from a style's "_left", "_inside" and "_right" pictures. Give it a style,
/// `create` it, then give it values.
class GUIProgressBar : public GUIContainer {
public:
    /// `graphicSize` is the length of an end piece. Without two endings, the far end is the near one mirrored.
    GUIProgressBar& setStyle(std::string_view style, int graphicSize, bool hasTwoEndings = true);
    /// Takes a list of [style, threshold] pairs: each style shows from its share of the fill up to the next one's.
    GUIProgressBar& setMultiStyle(const Value& styles, int graphicSize, bool hasTwoEndings = true);
    GUIProgressBar& create();

    /// Rebuilds a bar that was made with a dynamic style. A label does not survive this.
    GUIProgressBar& updateStyle(std::string_view style);
    const std::string& getStyle() const { return _styles.at(_currentStyle).name; }

    GUIProgressBar& setValues(double min, double max, double value);
    double value() const { return _value; }
    void setValue(double value);
    void incrementValue(std::uint32_t amount = 1) { setValue(_value + amount); }
    double maximum() const { return _maximum; }
    /// Leaves the value as it is, even above the new maximum.
    void setMaximum(double maximum);
    /// The share that is filled; NaN for an empty range.
    double percent() const { return shareAt(_value); }

    /// Without a name, the style's "_glow" picture.
    void showGlow(std::string_view glowName = {});
    void hideGlow() { _glow->setVisible(false); }

    /// A sweep from empty to full takes `fullUpdateTime` seconds; a fall takes none. The callbacks end with the bar.
    /// With `onUpdate` the glow stays where it is.
    void animateFillTo(double target, std::function<void()> onComplete = {}, double fullUpdateTime = 0.5,
                       std::function<void()> onUpdate = {});
    void breakAnimate();

    // These throw for a bar that has no label.
    void setText(std::string_view text);
    virtual Ref<GUITextField> getLabel() const;

    void dispose() override;

protected:
    GUIProgressBar(double size, bool dynamicStyle, bool allowAlpha);

    double size() const { return _size; }

    // The bar's direction.
    virtual void orient(GUIImage& piece) = 0;
    virtual void placeAlong(GUIImage& piece, double distance) = 0;
    virtual void scaleAlong(GUIImage& piece, double scale) = 0;

private:
    struct Style {
        std::string name;
        double threshold = 0;
    };

    double shareAt(double value) const { return (value - _minimum) / (_maximum - _minimum); }
    void useStyles(std::vector<Style> styles, int graphicSize, bool hasTwoEndings);
    std::string endPicture() const;
    void redraw();
    void chooseStyle();
    void updateGraphics();
    void moveGlowToEnd();

    double _size;
    bool _dynamicStyle;
    bool _allowAlpha;
    double _minimum = 0;
    double _maximum = 0;
    double _value = 0;

    /// By rising threshold.
    std::vector<Style> _styles;
    std::size_t _currentStyle = 0;
    int _graphicSize = 0;
    bool _hasTwoEndings = true;

    Ref<GUIImage> _begin;
    Ref<GUIImage> _fill;
    Ref<GUIImage> _end;
    Ref<GUIImage> _glow;
    Ref<platform::Tween> _animation;
};

} // namespace zanderly::gui
