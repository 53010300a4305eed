#pragma once

#include <array>

namespace zanderly::platform {

/// What a colour is multiplied by when a drawn one is laid over the picture.
enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationColor };

/// What one input of a vertex program receives. `Bytes4` is four bytes, each read as a number from 0 to 1.
enum class VertexElement { Float1, Float2, Float3, Float4, Bytes4 };

/// The size of an element in 32-bit words.
constexpr int wordsOf(VertexElement element) {
    return element == VertexElement::Bytes4 ? 1 : static_cast<int>(element) + 1;
}

enum class TextureFormat { Bgra, Dxt1, Dxt5 };

/// How a texture is read. There are no mipmaps.
struct Sampling {
    bool nearest = false;
    bool repeat = false;

    bool operator==(const Sampling&) const = default;
};

/// One `vec4` of a program's `vertexConstants` or `fragmentConstants`.
using ProgramConstant = std::array<float, 4>;

} // namespace zanderly::platform
