/*
 * Draws a textured square through each material and compares a pixel with the same formula worked
 * out on the CPU. The fixture fixes the texel, the node's alpha and an opaque clear colour, so an
 * expected pixel depends just on the material's output and on how that output is blended. Two
 * helpers model the blending, one for output already multiplied by its alpha and one for straight
 * output. The last test needs no drawing and reads the fragment constants directly.
 */
#include "vexlin/materials/Materials.h"

#include "support/RendererTest.h"

namespace zanderly::vexlin {
namespace {

// Holds channels as doubles that may leave 0 to 1 while a formula is being put together. The
// operators treat alpha like the other channels, so scaling a colour also scales its alpha.
struct Color {
    static Color of(std::uint32_t argb) {
        const auto channels = Channels::of(argb);
        return {channels.red, channels.green, channels.blue, channels.alpha};
    }

    Color operator*(double k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color clamped() const { return {unit(r), unit(g), unit(b), unit(a)}; }
    std::uint32_t rgb() const { return byte(r) << 16 | byte(g) << 8 | byte(b); }

    static double unit(double value) { return std::clamp(value, 0.0, 1.0); }
    // Adding 0.5 before the conversion rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    static std::uint32_t byte(double value) { return toUint32(unit(value) * 255 + 0.5); }

    double r, g, b, a;
};

constexpr std::uint32_t kTexel = 0xCC8C4C26;
constexpr double kNodeAlpha = 0.5;
constexpr Color kBelow{0.2, 0.4, 0.6, 1};

// Clamping comes before blending, as it does for a colour written to the target. For the basic
// material, red is 140 / 255 + 0.2 * (1 - 0.8) = 0.589, byte 150.
Color premultipliedOver(Color output) {
    output = output.clamped();
    return output + kBelow * (1 - output.a);
}

Color straightOver(Color output) {
    output = output.clamped();
    return output * output.a + kBelow * (1 - output.a);
}

struct MaterialsTest : PixelTest {
    MaterialsTest() {
        device->setClearColor(kBelow.r, kBelow.g, kBelow.b);
        show(*image)->setAlpha(kNodeAlpha);
    }

    // Member initializers run before the constructor's body, so the image exists by the time it is
    // shown there.
    const Ref<Image> image = square(kTexel, 128);
};

TEST_F(MaterialsTest, EachDrawsByItsFormula) {
    const Color t = Color::of(kTexel);
    // The weights 1, 0.5 and 2 are summed and divided by 3. Contrast 0.7 is applied around the
    // middle, 0.7 * (x - 0.5) + 0.5 = 0.7 * x + 0.15, and then brightness 0.1 is added.
    const double grey = 0.7 * (t.r + 0.5 * t.g + 2 * t.b) / 3 + 0.15 + 0.1;
    const auto glyph = make<MaterialDistanceFieldTest>();
    glyph->setColor(0xFFFF8000);

    // Three rows do not follow the plain pattern. "expansion" multiplies the background by the
    // texel, "set color alpha" adds light without dimming what lies below, and "add" and
    // "subtract" leave the range on purpose: red passes 1 in the first and green falls below 0 in
    // the second, so both rely on the clamp.
    const std::tuple<const char*, Ref<Material>, Color> cases[] = {
        {"basic", make<MaterialBasic>(), premultipliedOver(t)},
        {"basic alpha", make<MaterialBasicAlpha>(), premultipliedOver(t * kNodeAlpha)},
        {"expansion", make<MaterialExpansion>(),
         Color{kBelow.r * t.r, kBelow.g * t.g, kBelow.b * t.b, 0} + kBelow * (1 - t.a)},
        {"color", make<MaterialColor>(1, 0.5, 0), straightOver({1, 0.5, 0, t.a})},
        {"color alpha", make<MaterialColorAlpha>(1, 0.5, 0, 0.9),
         straightOver(Color{1, 0.5, 0, 0.9 * t.a} * kNodeAlpha)},
        {"set color alpha", make<MaterialSetColorAlpha>(1, 0.5, 0), kBelow + Color{1, 0.5, 0, 0} * t.a * kNodeAlpha},
        {"grayified", device->materialMgr().getMaterialGrayified(1, 0.5, 2, 0.7, 0.1),
         straightOver({grey, grey, grey, t.a})},
        {"grayified alpha", make<MaterialGrayifiedAlpha>(1, 0.5, 2, 0.7, 0.1),
         premultipliedOver(Color{grey, grey, grey, 1} * t.a * kNodeAlpha)},
        {"add", make<MaterialTexAddConst>(1, 0.2, 0, -0.3), straightOver(t + Color{1, 0.2, 0, -0.3})},
        {"subtract", make<MaterialTexSubConst>(0.1, 0.6, 0, 0.2), premultipliedOver(t + Color{-0.1, -0.6, 0, -0.2})},
        {"distance field", glyph, premultipliedOver(Color::of(0xFFFF8000) * std::sqrt((t.r - 0.53) / 0.04))},
    };
    for (const auto& [name, material, expected] : cases) {
        image->setMaterial(*material);
        EXPECT_THAT(picture().pixel(40, 40), IsColor(expected.rgb())) << name;
    }
}

TEST_F(MaterialsTest, BlendCutsASoftHoleThatFollowsItsParameters) {
    // The centre lies in the middle of pixel (20, 30), so the pixel `away` columns to the right is
    // exactly that distance from it.
    const auto blend = make<MaterialBlend>(20.5, 30.5, 10);
    image->setMaterial(*blend);
    for (const double radius : {10.0, 40.0}) {
        // The material is already set on the image, so the second round shows that a changed
        // radius reaches the next drawing.
        blend->setBlendRadius(radius);
        const platform::Bitmap drawn = picture();
        for (const int away : {0, 9, 16, 30, 47, 60}) {
            // Inside the radius nothing is drawn, and the edge fades in over 15 pixels: 16 away
            // with radius 10 gives 6 / 15 = 0.4.
            const Color expected = Color::of(kTexel) * kNodeAlpha * Color::unit((away - radius) / 15);
            EXPECT_THAT(drawn.pixel(20 + away, 30), IsColor(premultipliedOver(expected).rgb())) << away;
        }
    }
}

TEST(MaterialConstantsTest, ColoursGivenAsNumbersAreSplitAndInverted) {
    const auto near = [](Constant expected) {
        // The outer matcher has one element, so a material with more than one constant fails too.
        return testing::ElementsAre(testing::Pointwise(testing::FloatNear(1e-6f), expected));
    };
    const auto constantsOf = [](const Material& material) {
        return std::vector(material.fragmentConstants().begin(), material.fragmentConstants().end());
    };

    const auto color = make<MaterialColor>();
    color->setInvColorFromRGB(0x997700);
    EXPECT_THAT(constantsOf(*color), near({0.4f, 1 - 119 / 255.f, 1, 0}));

    const auto colorAlpha = make<MaterialColorAlpha>();
    colorAlpha->setColorFromRGB(0xFF0000, 0.5);
    EXPECT_THAT(constantsOf(*colorAlpha), near({0.5, 0, 0, 0.5}));
    colorAlpha->setInvColorFromRGB(0xFF0000, 0.25);
    // Colour is multiplied by alpha before it is inverted: red is 1 - 1 * 0.25 = 0.75, while the
    // zero channels become 1.
    EXPECT_THAT(constantsOf(*colorAlpha), near({0.75, 1, 1, 0.75}));

    const auto tint = make<MaterialTexSubConst>();
    tint->setInvColorFromRGB(0xFFFFFF);
    // The top byte is the alpha here. It is 0 in 0xFFFFFF, which cancels the white, so all four
    // values invert to 1; with 0xFF on top, the next case keeps its colour.
    EXPECT_THAT(constantsOf(*tint), near({1, 1, 1, 1}));
    tint->setInvColorFromRGB(0xFFFF00FF);
    EXPECT_THAT(constantsOf(*tint), near({0, 1, 0, 0}));
}

} // namespace
} // namespace zanderly::vexlin
