/*
 * Builds a text style's record from a recipe node: the fields are checked first, then the size and
 * colours are worked out, and an outline becomes a glow filter. The size is settled before the
 * filters, because the outline's width formula receives it.
 */
#include "sandbox/pack/art/TextStyles.h"

#include "base/Numbers.h"
#include "sandbox/pack/paint/Formula.h"

#include <algorithm>

namespace zanderly::pack {

namespace {

// Packs the shares as 0xRRGGBB: 1, 0.5 and 0 become the bytes 255, 128 and 0, so 0xFF8000.
std::uint32_t toRgb(Color color) {
    const auto byte = [](double share) { return toUint32(roundHalfUp(share * 255)); };
    return byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

double firstNumberIn(std::string_view name) {
    // A name without digits gives npos, which is cut to the name's length because substr throws
    // beyond it.
    return parseInt(name.substr(std::min(name.find_first_of("0123456789"), name.size())));
}

Value filtersOf(const Node& recipe, double size, const Palette& palette) {
    const Node* outline = recipe.find("outline");
    if (!outline)
        return Value::list();
    if (outline->children.size() != 2)
        outline->refuse("[width, colour] is expected");
    return Value::list({Value::record({{"type", "glow"},
                                       {"blurX", Formula({size, size}).number(outline->children[0])},
                                       {"color", toRgb(palette.color(outline->children[1]))}})});
}

} // namespace

Value makeTextStyle(const Node& recipe, const Palette& palette) {
    allowFields(recipe, "font size color outline align");
    const Value fields = recipe.toValue();
    const double size = Formula().number(recipe, "size", firstNumberIn(recipe.key));
    // Written as a negation so that NaN is refused too; a test for size <= 0 would let it pass.
    if (!(size > 0) || !fields.has("font") || !fields.has("color"))
        recipe.refuse("a style needs a font, a size and a colour");
    return Value::record({{"font", fields["font"]},
                          {"size", size},
                          {"color", toRgb(palette.color(*recipe.find("color")))},
                          {"align", fields["align"].orElse("center")},
                          {"filters", filtersOf(recipe, size, palette)}});
}

} // namespace zanderly::pack
