/*
 * Applies a material to the device: texture, program, blending, then the constants that subclasses
 * have written.
 */
#include "vexlin/materials/Material.h"

#include "platform/gpu/GpuContext.h"
#include "vexlin/Device.h"
#include "vexlin/gpu/RenderState.h"

#include <algorithm>

namespace zanderly::vexlin {

void Material::bind(Device& device, TextureResource& texture) {
    // Only the source factor varies. Multiply gives t * p + p * (1 - a) for texel t over picture
    // p, so a fully transparent, premultiplied texel leaves the picture unchanged.
    const BlendFactor source = _blending == Blending::Premultiplied ? BlendFactor::One
                               : _blending == Blending::Straight    ? BlendFactor::SourceAlpha
                                                                    : BlendFactor::DestinationColor;
    RenderState& state = device.renderState();
    state.setTextureAt(0, texture);
    state.setShader(_shader);
    state.setBlendFactors(source, BlendFactor::OneMinusSourceAlpha);
    device.context().setVertexConstants({&device.screenConstants(), 1});
    device.context().setFragmentConstants(fragmentConstants());
}

void Material::setConstant(std::size_t index, double x, double y, double z, double w) {
    _constants.at(index) = constantOf(x, y, z, w);
    // Everything up to the highest index written is uploaded; writing only index 1 also sends a
    // zeroed constant 0.
    _numConstants = std::max(_numConstants, index + 1);
}

} // namespace zanderly::vexlin
