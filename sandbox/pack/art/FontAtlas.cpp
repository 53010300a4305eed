#include "sandbox/pack/art/FontAtlas.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/pack/art/Sheets.h"
#include "sandbox/pack/paint/Formula.h"
#include "sandbox/pack/paint/Lettering.h"
#include "sandbox/pack/paint/Plane.h"

#include <algorithm>
#include <cmath>

namespace zanderly::pack {

namespace {

/// The font size, in pixels, at which the atlas holds the glyphs.
constexpr double kBaseSize = 42;
constexpr int kOversampling = 2;

// In font sizes.
constexpr double kLineHeight = 1.16;
constexpr double kBaseline = 0.92;
/// An icon within a text is as wide as a tab.
constexpr double kTabWidth = 1.1;

/// The distance value at a glyph's edge: the middle of the ramp that the text material draws from 0.45 upwards.
constexpr double kEdge = 0.5;

struct Glyph {
    char32_t code;
    /// Placed from the pen on the baseline.
    Raster field;
    double advance;
};

/// Reads characters, where "a-z" stands for a range.
std::u32string charactersOf(const Node& written) {
    const std::u32string codes = text::toCodePoints(written.scalar.toText());
    std::u32string characters;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t first = codes[i];
        if (i + 2 < codes.size() && codes[i + 1] == '-')
            i += 2;
        for (char32_t code = first; code <= codes[i]; ++code)
            characters += code;
    }
    return characters;
}

/// The signed distances of an oversampled glyph, as shades of grey at the atlas's size.
Raster distanceField(const Raster& drawn, double slope) {
    if (drawn.pixels.empty())
        return {};
    const int margin = toInt32(std::ceil(kEdge / slope * kBaseSize)) + 1;
    const auto reduced = [](int pixels) { return toInt32(std::floor(1.0 * pixels / kOversampling)); };
    Raster field = Raster::blank(reduced(drawn.left) - margin, reduced(drawn.top) - margin,
                                 reduced(drawn.width) + 2 * margin + 1, reduced(drawn.height) + 2 * margin + 1);
    const Plane cover = Plane::of(drawn.cut(field.left * kOversampling, field.top * kOversampling,
                                            field.width * kOversampling, field.height * kOversampling));
    const Plane outside = cover.distances();
    const Plane inside = cover.inverted().distances();

    constexpr int kSamples = kOversampling * kOversampling;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            double depth = 0;
            for (int sample = 0; sample < kSamples; ++sample) {
                const int sampleX = x * kOversampling + sample % kOversampling;
                const int sampleY = y * kOversampling + sample / kOversampling;
                depth += inside.at(sampleX, sampleY) - outside.at(sampleX, sampleY);
            }
            const double value = kEdge + slope * depth / (kSamples * kOversampling * kBaseSize);
            field.at(x, y) = 0xff000000 | 0x010101 * toUint32(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
        }
    }
    return field;
}

std::vector<Glyph> drawGlyphs(const Node& recipe) {
    allowFields(recipe, "texture family characters width weight slope");
    const Node* family = recipe.find("family");
    const Node* characters = recipe.find("characters");
    if (!family || !characters)
        recipe.refuse("a font needs a family and its characters");
    const double width = Formula().number(recipe, "width", 1);
    const double weight = Formula().number(recipe, "weight", 0) * kBaseSize;
    const double slope = Formula().number(recipe, "slope", 2);

    std::vector<Glyph> glyphs{{'\t', {}, kTabWidth * kBaseSize}};
    for (const char32_t code : charactersOf(*characters)) {
        const Canvas canvas;
        canvas.setMatrix({.a = width, .tx = weight * kOversampling / 2});
        const Lettering letter{text::fromCodePoints({&code, 1}), family->scalar.toText(), kBaseSize * kOversampling};
        const double advance = letter.trace(canvas) * width / kOversampling + weight;
        cairo_fill_preserve(canvas);
        cairo_set_line_width(canvas, weight * kOversampling);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(canvas);
        glyphs.push_back({code, distanceField(canvas.developed().trimmed(), slope), advance});
    }
    return glyphs;
}

Value entryOf(const Glyph& glyph, Sheets::Place place) {
    const Raster& field = glyph.field;
    return Value::list({static_cast<std::uint32_t>(glyph.code), place.x, place.y, field.width, field.height, field.left,
                        field.top + roundHalfUp(kBaseline * kBaseSize), roundHalfUp(glyph.advance)});
}

} // namespace

FontAtlas::FontAtlas(const std::vector<const Node*>& recipes, std::uint32_t textureId) {
    std::vector<std::vector<Glyph>> glyphSets;
    Sheets::Group fields;
    for (const Node* recipe : recipes) {
        for (const Glyph& glyph : glyphSets.emplace_back(drawGlyphs(*recipe)))
            fields.push_back(&glyph.field);
    }
    if (!Sheets::fits(fields))
        recipes.front()->refuse("the glyphs are too many for one texture");
    const Sheets sheets({fields});
    raster = sheets.rasters().front();
    // Between the glyphs lies what is farthest outside any: no distance, as opaque as the fields, so that the atlas is
    // all shades of grey, which the GPU holds in one channel instead of four.
    for (std::uint32_t& pixel : raster.pixels)
        if (pixel >> 24 == 0)
            pixel = 0xFF000000;

    std::size_t member = 0;
    for (std::size_t font = 0; font < recipes.size(); ++font) {
        const Value entries = Value::list();
        for (const Glyph& glyph : glyphSets[font])
            entries.push(entryOf(glyph, sheets.place(0, member++)));
        fonts.push_back(Value::record({{"name", recipes[font]->key},
                                       {"lineHeight", kLineHeight * kBaseSize},
                                       {"base", kBaseSize},
                                       {"texture", textureId},
                                       {"glyphs", entries}}));
    }
}

} // namespace zanderly::pack
