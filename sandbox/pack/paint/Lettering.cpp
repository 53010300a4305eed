/*
 * Turns a line of text into outlines, or an emoji into pixels, by way of Pango. Both uses build a
 * fresh layout with a context of its own, so nothing is kept between calls. Outlines join the
 * caller's current path, while an emoji is painted on a square raster of its own and then trimmed.
 */
#include "sandbox/pack/paint/Lettering.h"

#include <pango/pangocairo.h>

namespace zanderly::pack {

namespace {

constexpr double kEmojiSize = 109;
constexpr int kEmojiCell = 160;

using Layout = Owned<PangoLayout, g_object_unref>;

/// Lays out unhinted and apart from any canvas, so that the outlines can be scaled freely.
Layout layOut(const Lettering& lettering) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);

    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(lettering.font.c_str()));
    // An absolute size leaves the screen's resolution out of it: a size of 100 means 100 units of
    // the canvas.
    pango_font_description_set_absolute_size(font.get(), lettering.size * PANGO_SCALE);
    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), lettering.text.c_str(), -1);
    return layout;
}

} // namespace

double Lettering::trace(const Canvas& canvas) const {
    const Layout layout = layOut(*this);
    cairo_move_to(canvas, 0, 0);
    // The line starts at the current point, hence the move to the origin before it. Only the first
    // line is traced; text after a line break is left out.
    pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(layout.get(), 0));
    int advance = 0;
    pango_layout_get_size(layout.get(), &advance, nullptr);
    return pango_units_to_double(advance);
}

Raster drawEmoji(const std::string& emoji) {
    const Layout layout = layOut({emoji, "Noto Color Emoji", kEmojiSize});
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // Text too wide for the cell, such as several emoji in a row, gives the same empty raster as a
    // missing glyph.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || width > kEmojiCell)
        return {};
    Raster raster = Raster::blank(0, 0, kEmojiCell, kEmojiCell);
    pango_cairo_show_layout(Canvas(raster), layout.get());
    return raster.trimmed();
}

} // namespace zanderly::pack
