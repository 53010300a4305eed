/*
 * Prepares the GPU for one particle system, whose blend factors and node transform it reads, so
 * `setParticles` must come before `bind`.
 */
#include "vexlin/particles/MaterialParticles.h"

#include "platform/gpu/GpuContext.h"
#include "vexlin/Device.h"
#include "vexlin/gpu/RenderState.h"
#include "vexlin/particles/Particles.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {

void MaterialParticles::setParticles(Particles& particles) {
    _particles = particles;
}

// Replaces the base version without calling it, so no fragment constants are uploaded.
void MaterialLinearParticles::bind(Device& device, TextureResource& texture) {
    RenderState& state = device.renderState();
    state.setTextureAt(0, texture);
    state.setShader(ShaderId::LinearParticles);
    state.setBlendFactors(particles().srcBlendFactor(), particles().destBlendFactor());

    const Ref<Node> node = particles().node();
    const auto [factorX, factorY, offsetX, offsetY] = device.screenConstants();
    // Folds the node's scale and position into the screen transform. With factor 0.01, offset -1,
    // scale 2 and position 50, the pair is 0.02 and -0.5, which takes a local 10 to -0.3.
    const std::array constants{
        constantOf(factorX * node->derivedScaleX(), factorY * node->derivedScaleY(),
                   offsetX + factorX * node->derivedPosition().x, offsetY + factorY * node->derivedPosition().y),
        constantOf(device.time(), 0, 0, 0),
    };
    device.context().setVertexConstants(constants);
}

} // namespace zanderly::vexlin
