#pragma once

#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Renderable.h"
#include "vexlin/text/TextLayout.h"

namespace zanderly::vexlin {

class MaterialDistanceFieldOutline;

/// A string in a bitmap font inside a box. It is laid out when a property changes and when its font arrives, never for
/// a frame. Indices count UTF-16 units. Every text needs a material of its own, which takes on its node's alpha.
class Text : public Renderable {
public:
    static constexpr Alignment LEFT = Alignment::Start;
    static constexpr Alignment CENTER = Alignment::Center;
    static constexpr Alignment RIGHT = Alignment::End;
    static constexpr Alignment TOP = Alignment::Start;
    static constexpr Alignment BOTTOM = Alignment::End;

    explicit Text(MaterialDistanceFieldOutline& material);

    /// Without one the text is neither laid out nor drawn.
    const Ref<Font>& font() const { return _font; }
    void setFont(Font& font);
    MaterialDistanceFieldOutline& material() const { return *_material; }
    void setMaterial(MaterialDistanceFieldOutline& material);

    std::string text() const;
    std::u16string_view codeUnits() const { return _text; }
    /// Lays out even if the string is the same.
    void setText(std::string_view text);

    double fontSize() const { return _box.fontSize; }
    void setFontSize(double size) { change(_box.fontSize, size); }
    /// NaN until they are set; a negative one counts as 0.
    double widthLimit() const { return _box.widthLimit; }
    double heightLimit() const { return _box.heightLimit; }
    void setWidthLimit(double limit) { change(_box.widthLimit, limit < 0 ? 0 : limit); }
    void setHeightLimit(double limit) { change(_box.heightLimit, limit < 0 ? 0 : limit); }

    Alignment horizontalAlignment() const { return _box.horizontalAlignment; }
    Alignment verticalAlignment() const { return _box.verticalAlignment; }
    void setHorizontalAlignment(Alignment alignment) { change(_box.horizontalAlignment, alignment); }
    void setVerticalAlignment(Alignment alignment) { change(_box.verticalAlignment, alignment); }

    bool downscaleToLimits() const { return _box.downscaleToLimits; }
    void setDownscaleToLimits(bool shrinks) { change(_box.downscaleToLimits, shrinks); }
    /// Grows to fill the box, but only together with `downscaleToLimits`.
    bool upscaleToLimits() const { return _box.upscaleToLimits; }
    void setUpscaleToLimits(bool grows) { change(_box.upscaleToLimits, grows); }
    bool wordWrap() const { return _box.wordWrap; }
    /// Takes effect at the next layout.
    void setWordWrap(bool wraps) { _box.wordWrap = wraps; }

    const TextLayout& layout() const { return _layout; }
    int numLines() const { return _layout.numLines; }
    /// As wide as the glyph's advance and as high as its picture; without a glyph, of no size.
    Rect getCharBoundaries(std::size_t index) const;
    double getCharacterX(std::size_t index) const { return offsetOf(index).x; }
    double getCharacterY(std::size_t index) const { return offsetOf(index).y; }

    /// The block of glyphs.
    Rect getBounds() final { return _layout.bounds; }
    /// The whole box.
    Hitmask* getHitmask() final { return &_hitmask; }

private:
    template <class T>
    void change(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            revalidate();
    }

    void revalidate();
    Point offsetOf(std::size_t index) const;

    Ref<Font> _font;
    Ref<MaterialDistanceFieldOutline> _material;
    std::u16string _text;
    TextBox _box;
    TextLayout _layout;
    Hitmask _hitmask;
};

} // namespace zanderly::vexlin
