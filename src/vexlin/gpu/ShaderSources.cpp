/*
 * Builds the GLSL text of each program out of a few shared pieces. The vertex half is one of two
 * fixed texts, one for batches and one for particles. The fragment half is joined in order from
 * the input declarations, a common opening that samples the image and unpacks the constants, the
 * shader's own statements and a closing brace. The pieces depend on each other by name alone, so
 * renaming a variable in one means renaming it in the others.
 */
#include "vexlin/gpu/ShaderSources.h"

namespace zanderly::vexlin {
namespace {

// Constant 0 takes pixels to clip space.
constexpr std::string_view kBatchVertexCode = R"(
uniform vec4 vertexConstants[1];
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in float inAlpha;
out vec2 uv;
out vec2 pixel;
out float alpha;

void main() {
    uv = inUv;
    pixel = inPosition;
    alpha = inAlpha;
    gl_Position = vec4(inPosition * vertexConstants[0].xy + vertexConstants[0].zw, 0.0, 1.0);
})";

// Constant 0 takes the system's own space to clip space; constant 1 begins with the time in seconds. The last two of
// `motion`, and the second of each pair in `sizeAndAngle`, are changes over the whole life.
constexpr std::string_view kParticleVertexCode = R"(
uniform vec4 vertexConstants[2];
layout(location = 0) in vec4 birthLifeAndCorner;
layout(location = 1) in vec4 motion;
layout(location = 2) in vec4 sizeAndAngle;
layout(location = 3) in vec4 startColor;
layout(location = 4) in vec4 endColor;
out vec2 uv;
out vec4 tint;

void main() {
    float life = birthLifeAndCorner.y;
    float age = life > 0.0 ? (vertexConstants[1].x - birthLifeAndCorner.x) / life : 1.0;
    vec2 corner = birthLifeAndCorner.zw;
    float angle = sizeAndAngle.z + sizeAndAngle.w * age;
    float size = age < 1.0 ? sizeAndAngle.x + sizeAndAngle.y * age : 0.0;
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * corner;
    vec2 position = motion.xy + motion.zw * age + size * turned;

    uv = corner + 0.5;
    tint = mix(startColor, endColor, age);
    tint.rgb *= tint.a;
    gl_Position = vec4(position * vertexConstants[0].xy + vertexConstants[0].zw, 0.0, 1.0);
})";

// Must match the outputs of `kBatchVertexCode` in name and type. `uv` is missing here because both
// vertex programs write it, so the common opening declares it.
constexpr std::string_view kBatchInputs = "in vec2 pixel; in float alpha;";
constexpr std::string_view kParticleInputs = "in vec4 tint;";

// Leaves `main` open: the shader's statements follow, and `sourceOf` adds the closing brace.
constexpr std::string_view kFragmentOpening = R"(
uniform sampler2D image;
uniform vec4 fragmentConstants[3];
in vec2 uv;
out vec4 color;

#define saturate(value) clamp(value, 0.0, 1.0)

void main() {
    vec4 texel = texture(image, uv);
    vec4 c0 = fragmentConstants[0], c1 = fragmentConstants[1], c2 = fragmentConstants[2];
)";

// A body must write `color`. It may read `texel`, `uv` and `c0` to `c2`, and besides them `pixel`
// and `alpha` in a batch shader or `tint` in the particle shader.
constexpr std::string_view fragmentBody(ShaderId shader) {
    switch (shader) {
    case ShaderId::Basic: return "color = texel;";
    case ShaderId::BasicAlpha: return "color = texel * alpha;";
    case ShaderId::DistanceFieldTest: return "color = c1 * sqrt(saturate(texel.r - c0.x) / (c0.y - c0.x));";
    // Lays the fill over the outline, both multiplied by their alpha first. With c0 = (0.5, 0.6,
    // 0.3, 1), opaque colors and a red value of 0.55, the fill covers 0.05 / 0.1 = 0.5 and the
    // outline is clamped to 1, so the outline fills the remaining half. `c0.y` has to differ from
    // `c0.x`, as their difference is the divisor.
    case ShaderId::DistanceFieldOutline:
        return R"(
            float smoothing = c0.y - c0.x;
            vec4 outline = vec4(c2.rgb * c2.a, c2.a) * saturate((texel.r - c0.z) / smoothing);
            vec4 fill = vec4(c1.rgb * c1.a, c1.a) * saturate((texel.r - c0.x) / smoothing);
            color = fill + outline * (c0.w - fill.a);)";
    // The constant is taken from all four channels, alpha included.
    case ShaderId::TexSubConst: return "color = texel - c0;";
    case ShaderId::TexAddConst: return "color = texel + c0;";
    // The image gives only its alpha, which scales all four channels of `c0`; in `ColorAlpha` it
    // scales the alpha channel alone.
    case ShaderId::SetColorAlpha: return "color = c0 * texel.a * alpha;";
    // Nothing shows within `c0.w` of the point `c0.xy`, and the image is at full strength from
    // `c0.w + c0.z` on. With c0.w = 100 and c0.z = 50, a pixel at distance 125 gets half. The
    // point is in the space of the vertex positions, before they go to clip space.
    case ShaderId::Blend: return "color = texel * alpha * saturate((distance(pixel, c0.xy) - c0.w) / c0.z);";
    case ShaderId::LinearParticles: return "color = texel * tint;";
    // `c0.rgb` weighs the channels and `c0.a` shifts the sum: weights 0.3, 0.6, 0.1 and a shift of
    // 0.1 turn a texel of 0.5 in each channel into 0.6.
    case ShaderId::Grayified: return "color = saturate(vec4(vec3(dot(texel.rgb, c0.rgb) + c0.a), texel.a));";
    // The gray is also scaled by the texel's alpha, so the shift adds no light where the image is
    // fully transparent. The vertex alpha comes after the clamp and thus fades the clamped color.
    case ShaderId::GrayifiedAlpha:
        return "color = saturate(vec4(vec3((dot(texel.rgb, c0.rgb) + c0.a) * texel.a), texel.a)) * alpha;";
    case ShaderId::Color: return "color = vec4(c0.rgb, texel.a);";
    case ShaderId::ColorAlpha: return "color = vec4(c0.rgb, c0.a * texel.a) * alpha;";
    }
    // Reached only by a value outside the enum. Without a `default`, compilers can warn when a new
    // shader has no body here.
    return {};
}

} // namespace

ShaderSource sourceOf(ShaderId shader) {
    // One flag picks both the vertex code and the fragment inputs, since the two have to agree for
    // the program to link.
    const bool isParticles = shader == ShaderId::LinearParticles;
    std::string fragmentCode(isParticles ? kParticleInputs : kBatchInputs);
    fragmentCode.append(kFragmentOpening).append(fragmentBody(shader)).append("\n}");
    return {std::string(isParticles ? kParticleVertexCode : kBatchVertexCode), std::move(fragmentCode)};
}

} // namespace zanderly::vexlin
