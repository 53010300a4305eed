/*
 * Turns colours, grey weights and glyph settings into the fragment constants that the base class
 * uploads in `bind`. Constructors choose the program and the blending, then use the same setters
 * as callers do, so a later change shows from the next `bind` on. The material with the hole keeps
 * its values in fields instead and writes its constant while binding.
 */
#include "vexlin/materials/Materials.h"

namespace zanderly::vexlin {

MaterialColor::MaterialColor(double r, double g, double b) : Material(ShaderId::Color, Blending::Straight) {
    setColor(r, g, b);
}

void MaterialColor::setColorFromRGB(std::uint32_t rgb) {
    const auto color = Channels::of(rgb);
    setColor(color.red, color.green, color.blue);
}

void MaterialColor::setInvColorFromRGB(std::uint32_t rgb) {
    // Flipping the bits turns each channel c into 255 - c: 0xFF8000 becomes red 0, green 127 and
    // blue 255. The top byte flips too, but is not used.
    setColorFromRGB(~rgb);
}

MaterialColorAlpha::MaterialColorAlpha(double r, double g, double b, double a)
    : Material(ShaderId::ColorAlpha, Blending::Straight) {
    setColor(r, g, b, a);
}

void MaterialColorAlpha::setColorFromRGB(std::uint32_t rgb, double alpha) {
    const auto color = Channels::of(rgb);
    setColor(alpha * color.red, alpha * color.green, alpha * color.blue, alpha);
}

void MaterialColorAlpha::setInvColorFromRGB(std::uint32_t rgb, double alpha) {
    const auto color = Channels::of(rgb);
    setColor(1 - alpha * color.red, 1 - alpha * color.green, 1 - alpha * color.blue, 1 - alpha);
}

MaterialSetColorAlpha::MaterialSetColorAlpha(double r, double g, double b) : Material(ShaderId::SetColorAlpha) {
    setColor(r, g, b);
}

void GrayMaterial::setWeights(double r, double g, double b, double contrast, double brightness) {
    // The offset keeps middle grey in place when the contrast changes. With contrast 2, weights of
    // 1 and no brightness, each factor is 2/3 and the offset is -0.5, so a grey of 0.5 becomes 2 *
    // 0.5 - 0.5 = 0.5.
    setConstant(0, contrast * r / 3, contrast * g / 3, contrast * b / 3, (1 - contrast) * 0.5 + brightness);
}

MaterialGrayified::MaterialGrayified(double r, double g, double b, double contrast, double brightness)
    : GrayMaterial(ShaderId::Grayified, Blending::Straight) {
    setWeights(r, g, b, contrast, brightness);
}

MaterialGrayifiedAlpha::MaterialGrayifiedAlpha(double r, double g, double b, double contrast, double brightness)
    : GrayMaterial(ShaderId::GrayifiedAlpha) {
    setWeights(r, g, b, contrast, brightness);
}

void TintMaterial::setInvColorFromRGB(std::uint32_t argb, double alpha) {
    const auto color = Channels::of(argb);
    // Both alphas scale the colour before it is inverted. For 0x80FFFFFF and an alpha of 1 the
    // strength is about 0.502, and all four components become about 0.498; at strength 0 they are
    // all 1.
    const double strength = alpha * color.alpha;
    setColor(1 - strength * color.red, 1 - strength * color.green, 1 - strength * color.blue, 1 - strength);
}

MaterialTexAddConst::MaterialTexAddConst(double r, double g, double b, double a)
    : TintMaterial(ShaderId::TexAddConst, Blending::Straight) {
    setColor(r, g, b, a);
}

MaterialTexSubConst::MaterialTexSubConst(double r, double g, double b, double a) : TintMaterial(ShaderId::TexSubConst) {
    setColor(r, g, b, a);
}

MaterialDistanceFieldTest::MaterialDistanceFieldTest() : Material(ShaderId::DistanceFieldTest) {
    constexpr double kEdgeBegins = 0.53;
    constexpr double kEdgeEnds = 0.57;
    setConstant(0, kEdgeBegins, kEdgeEnds, 1, 0);
    setColor(0xFFFFFFFF);
}

void MaterialDistanceFieldTest::setColor(std::uint32_t argb) {
    const auto color = Channels::of(argb);
    setConstant(1, color.red, color.green, color.blue, color.alpha);
}

void MaterialBlend::bind(Device& device, TextureResource& texture) {
    // Must come before the base call, which uploads the constants; this is how a radius set since
    // the last draw takes effect.
    setConstant(0, _blendX, _blendY, _blendFalloff, _blendRadius);
    Material::bind(device, texture);
}

} // namespace zanderly::vexlin
