#pragma once

#include "base/Object.h"
#include "vexlin/gpu/ShaderId.h"

#include <array>
#include <span>

namespace zanderly::vexlin {

class Device;
class TextureResource;

/// One constant of a GPU program.
using Constant = std::array<float, 4>;

constexpr Constant constantOf(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

/// Decides how geometry is drawn: by which program, with which constants, and how it is blended. Renderables that
/// share one material and one texture are drawn together. Texture colour is premultiplied by its alpha.
class Material : public virtual Object {
public:
    /// Sets the GPU up for drawing batched geometry with the texture.
    virtual void bind(Device& device, TextureResource& texture);

    std::span<const Constant> fragmentConstants() const { return std::span(_constants).first(_numConstants); }

protected:
    /// What the program's output is multiplied by before it is laid over the picture.
    enum class Blending {
        Premultiplied, ///< By one.
        Straight,      ///< By its own alpha.
        Multiply,      ///< By the picture.
    };

    explicit Material(ShaderId shader, Blending blending = Blending::Premultiplied)
        : _shader(shader), _blending(blending) {}

    /// Writes one of the three fragment constants.
    void setConstant(std::size_t index, double x, double y, double z, double w);

private:
    ShaderId _shader;
    Blending _blending;
    std::size_t _numConstants = 0;
    std::array<Constant, 3> _constants{};
};

/// The bytes of 0xAARRGGBB, each from 0 to 1.
struct Channels {
    static constexpr Channels of(std::uint32_t argb) {
        const auto byte = [argb](int shift) { return ((argb >> shift) & 0xFF) / 255.0; };
        return {byte(16), byte(8), byte(0), byte(24)};
    }

    double red;
    double green;
    double blue;
    double alpha;
};

} // namespace zanderly::vexlin
