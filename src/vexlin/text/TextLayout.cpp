#include "vexlin/text/TextLayout.h"

#include "vexlin/fonts/Font.h"

#include <algorithm>
#include <optional>

namespace zanderly::vexlin {
namespace {

constexpr char16_t kSpace = u' ';
/// A text that is too high is set again this much smaller, until it fits.
constexpr double kShrinkStep = 0.9;
/// Where an aligned block without any glyph counts as beginning, which makes it one unit wide.
constexpr double kEmptyBlockLeft = -1;

/// Sets a text once, at one scale, line by line from the origin.
class Typesetter {
public:
    Typesetter(std::u16string_view text, const Font& font, const TextBox& box, double scale, TextLayout& layout)
        : _text(text), _font(font), _box(box), _scale(scale), _layout(layout) {}

    /// Answers the size of the block.
    Size run() {
        _layout.numLines = 1;
        while (_index < _text.size() && setNextUnit()) {
        }
        _layout.numPlaced = _index;
        std::fill(_layout.offsets.begin() + static_cast<std::ptrdiff_t>(_index), _layout.offsets.end(), _pen);
        alignLine(_index, _pen.x);
        return {trimBlock(), static_cast<double>(toInt32(_pen.y + lineHeight()))};
    }

private:
    /// Answers false if nothing more can be set.
    bool setNextUnit() {
        const char16_t code = _text[_index];
        if (code == kLineFeed)
            breakLine(_pen.x - _spaceRun);
        const Glyph* glyph = glyphAt(_index);
        if (!glyph) {
            _layout.offsets[_index++] = _pen;
            return true;
        }

        double advance = glyph->xadvance * _scale;
        if (_box.wordWrap && code == kSpace) {
            advance = addSpace(advance);
        } else if (_box.wordWrap) {
            if (std::exchange(_atWordBoundary, false))
                _word = {.start = _index, .startX = _pen.x};
            // The unit at hand does not count, so the last one of a word may end past the limit.
            if (_word.startX + _word.width > _box.widthLimit)
                return wrap();
            _word.width += advance;
        }
        _layout.offsets[_index++] = _pen + Point{glyph->xoffset * _scale, glyph->yoffset * _scale};
        _pen.x += advance;
        return true;
    }

    /// Answers the room that the space takes: none at the start of a line.
    double addSpace(double advance) {
        if (!std::exchange(_atWordBoundary, true))
            _spaceRun = 0;
        const double taken = _pen.x == 0 ? 0 : advance;
        _spaceRun += taken;
        return taken;
    }

    /// Takes the word to the next line, or breaks one that is too long for any. Answers false if neither helps.
    bool wrap() {
        if (_word.width < _box.widthLimit) {
            _index = _word.start;
            breakLine(_pen.x - _word.width - _spaceRun);
        } else if (_index != _word.start) {
            breakLine(_pen.x - _spaceRun);
        } else {
            return false;
        }
        _spaceRun = 0;
        return true;
    }

    void breakLine(double lineWidth) {
        alignLine(_index, lineWidth);
        _pen = {0, _pen.y + lineHeight()};
        _lineStart = _index;
        _atWordBoundary = true;
        ++_layout.numLines;
    }

    void alignLine(std::size_t end, double lineWidth) {
        const double shift = alignedOffset(_box.horizontalAlignment, _box.widthLimit - lineWidth);
        for (std::size_t i = _lineStart; i < end; ++i)
            _layout.offsets[i].x += shift;
    }

    /// Moves an aligned block so that its leftmost glyph starts at 0, and answers the width.
    double trimBlock() {
        double right = 0;
        std::optional<double> leftmost;
        for (std::size_t i = 0; i < _layout.numPlaced; ++i) {
            if (const Glyph* glyph = glyphAt(i)) {
                const double x = _layout.offsets[i].x;
                right = std::max(right, x + glyph->width * _scale);
                leftmost = std::min(leftmost.value_or(x), x);
            }
        }
        if (_box.horizontalAlignment == Alignment::Start)
            return right;
        const double left = leftmost.value_or(kEmptyBlockLeft);
        for (Point& offset : _layout.offsets)
            offset.x -= left;
        return right - left;
    }

    const Glyph* glyphAt(std::size_t index) const {
        return _text[index] == kLineFeed ? nullptr : _font.glyph(_text[index]);
    }
    double lineHeight() const { return _font.lineHeight() * _scale; }

    struct Word {
        std::size_t start = 0;
        double startX = 0;
        double width = 0;
    };

    std::u16string_view _text;
    const Font& _font;
    const TextBox& _box;
    double _scale;
    TextLayout& _layout;

    std::size_t _index = 0;
    std::size_t _lineStart = 0;
    Point _pen;
    Word _word;
    /// The width of the latest run of spaces.
    double _spaceRun = 0;
    bool _atWordBoundary = true;
};

/// The factor that makes a block fit the box on both axes.
double fitScale(Size block, const TextBox& box) {
    if (!box.downscaleToLimits || !(block.height > 0 && block.width > 0))
        return 1;
    const double fit = std::min(box.heightLimit / block.height, box.widthLimit / block.width);
    return !box.upscaleToLimits && fit > 1 ? 1 : fit;
}

} // namespace

void TextLayout::update(std::u16string_view text, const Font& font, const TextBox& box) {
    offsets.resize(text.size());
    double scale = font.isLoaded() ? box.fontSize / font.baseSize() : 1;
    Size block = Typesetter(text, font, box, scale, *this).run();
    while (box.downscaleToLimits && block.height > box.heightLimit) {
        scale *= kShrinkStep;
        block = Typesetter(text, font, box, scale, *this).run();
    }

    const double fit = fitScale(block, box);
    const double width = block.width * fit;
    const double height = block.height * fit;
    bounds = {alignedOffset(box.horizontalAlignment, box.widthLimit - width),
              alignedOffset(box.verticalAlignment, box.heightLimit - height), width, height};
    for (Point& offset : offsets)
        offset = offset * fit + bounds.topLeft();
    glyphScale = scale * fit;
}

} // namespace zanderly::vexlin
