#pragma once

#include <cstddef>

namespace zanderly::vexlin {

/// The renderer's GPU programs. What each computes is in ShaderSources.cpp.
enum class ShaderId {
    Basic,
    BasicAlpha,
    DistanceFieldTest,
    DistanceFieldOutline,
    TexSubConst,
    TexAddConst,
    SetColorAlpha,
    Blend,
    LinearParticles,
    Grayified,
    GrayifiedAlpha,
    Color,
    ColorAlpha,
};

inline constexpr std::size_t kNumShaders = static_cast<std::size_t>(ShaderId::ColorAlpha) + 1;

} // namespace zanderly::vexlin
