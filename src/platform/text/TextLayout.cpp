/*
 * Lays out UTF-32 text with Pango, measures it and draws it through cairo. The constructor works
 * in a fixed order: the text first, which also records the byte offset of each code point, then
 * the formats, which need those offsets, then alignment and wrapping, and last the logical box.
 * Later calls only read this state. They turn code point indices into Pango's byte indices and
 * shift positions by the box's corner, so that callers see the text start at the origin.
 */
#include "platform/text/TextLayout.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/image/Canvas.h"
#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace zanderly::platform {
namespace {

constexpr std::string_view kFallbackFamily = "sans-serif";
constexpr double kSmallestSize = 0.25;
constexpr double kLargestSize = 2048;
// Indexed by the value of `TextFormat::align`, so the order here must match that enum.
constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};

using Font = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

int toUnits(double pixels) {
    return toInt32(pixels * PANGO_SCALE);
}

/// Cells of right-to-left characters come with a negative width.
Rect toPixels(const PangoRectangle& rect) {
    // A cell at x = 10 with width -4 spans 6 to 10, so it becomes x = 6 with width 4.
    return {pango_units_to_double(rect.x + std::min(rect.width, 0)), pango_units_to_double(rect.y),
            pango_units_to_double(std::abs(rect.width)), pango_units_to_double(rect.height)};
}

Font fontOf(const TextFormat& format) {
    Font font(pango_font_description_new(), pango_font_description_free);
    const std::string families = text::format("{}{}{}", format.font, format.font.empty() ? "" : ",", kFallbackFamily);
    // Written so that NaN fails the comparison and gets the smallest size; 5000 becomes 2048.
    const double size = format.size > kSmallestSize ? std::min(format.size, kLargestSize) : kSmallestSize;
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_absolute_size(font.get(), toUnits(size));
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return font;
}

void addFormat(PangoAttrList* attributes, const TextFormat& format, int begin, int end) {
    // Multiplying by 0x101 repeats the byte, so 0xFF becomes 0xFFFF, full intensity in Pango's
    // 16-bit channels.
    const auto channel = [&format](int shift) { return static_cast<guint16>((format.color >> shift & 0xFF) * 0x101); };
    for (PangoAttribute* attribute : {pango_attr_font_desc_new(fontOf(format).get()),
                                      pango_attr_foreground_new(channel(16), channel(8), channel(0))}) {
        attribute->start_index = static_cast<guint>(begin);
        attribute->end_index = static_cast<guint>(end);
        // The list takes ownership of the attribute and replaces others of its type within the
        // range, so the later call wins where ranges overlap.
        pango_attr_list_change(attributes, attribute);
    }
}

} // namespace

TextLayout::TextLayout(std::u32string_view characters, const TextFormat& format, std::span<const FormatRange> ranges,
                       LineBreaking breaking)
    : _layout(pango_layout_new(fonts().context())) {
    setText(characters, breaking.multiline);
    setFormats(format, ranges);
    pango_layout_set_alignment(_layout, kAlignments[static_cast<int>(format.align)]);
    if (breaking.wrapWidth) {
        pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(_layout, toUnits(*breaking.wrapWidth));
    }

    PangoRectangle box;
    pango_layout_get_extents(_layout, nullptr, &box);
    _box = toPixels(box);
}

TextLayout::~TextLayout() {
    g_object_unref(_layout);
}

void TextLayout::setText(std::u32string_view characters, bool multiline) {
    std::string encoded;
    for (const char32_t character : characters) {
        // Replaced rather than dropped, so that indices still match the caller's text. Pango would
        // end the text at a NUL.
        const bool showsBlank = character == U'\0' || (!multiline && (character == U'\n' || character == U'\r'));
        // For "a€b" the offsets are 0, 1, 4 and, after the loop, 5.
        _byteOffsets.push_back(static_cast<int>(encoded.size()));
        text::appendCodePoint(encoded, showsBlank ? U' ' : character);
    }
    _byteOffsets.push_back(static_cast<int>(encoded.size()));
    pango_layout_set_text(_layout, encoded.c_str(), _byteOffsets.back());
}

void TextLayout::setFormats(const TextFormat& format, std::span<const FormatRange> ranges) {
    // An empty text has no characters for the attributes to cover, so its line height comes from
    // this font.
    pango_layout_set_font_description(_layout, fontOf(format).get());
    PangoAttrList* attributes = pango_attr_list_new();
    addFormat(attributes, format, 0, _byteOffsets.back());
    for (const FormatRange& range : ranges) {
        if (range.begin < range.end)
            addFormat(attributes, range.format, byteOffset(range.begin), byteOffset(range.end));
    }
    pango_layout_set_attributes(_layout, attributes);
    pango_attr_list_unref(attributes);
}

int TextLayout::byteOffset(std::size_t index) const {
    return _byteOffsets[std::min(index, _byteOffsets.size() - 1)];
}

Rect TextLayout::inkBounds() const {
    PangoRectangle ink;
    pango_layout_get_extents(_layout, &ink, nullptr);
    return toPixels(ink).translated(-_box.topLeft());
}

int TextLayout::numLines() const {
    return pango_layout_get_line_count(_layout);
}

double TextLayout::firstLineHeight() const {
    PangoRectangle line;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(_layout, 0), nullptr, &line);
    return toPixels(line).height;
}

Rect TextLayout::charBounds(std::size_t index) const {
    PangoRectangle cell;
    pango_layout_index_to_pos(_layout, byteOffset(index), &cell);
    return toPixels(cell).translated(-_box.topLeft());
}

std::size_t TextLayout::caretIndexAt(Point point) const {
    int offset = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_layout, toUnits(point.x + _box.x), toUnits(point.y + _box.y), &offset, &trailing);
    // Pango gives the byte where a grapheme starts, and in `trailing` how many characters to add
    // for its far edge. With offsets 0, 1, 4, 5, byte 1 and trailing 1 give index 2.
    return static_cast<std::size_t>(std::ranges::lower_bound(_byteOffsets, offset) - _byteOffsets.begin() + trailing);
}

void TextLayout::draw(Canvas& canvas, Point at) const {
    cairo_move_to(canvas.context(), at.x - _box.x, at.y - _box.y);
    pango_cairo_show_layout(canvas.context(), _layout);
    // Drops the current point that the move set, so that it doesn't leak into the next path.
    cairo_new_path(canvas.context());
}

} // namespace zanderly::platform
