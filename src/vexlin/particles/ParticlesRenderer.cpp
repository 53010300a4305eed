/*
 * Steps a particle system that has a texture and lies on the screen, then draws it at once with
 * its own material instead of queueing it with the batcher.
 */
#include "vexlin/particles/ParticlesRenderer.h"

#include "vexlin/Device.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/particles/MaterialParticles.h"
#include "vexlin/particles/Particles.h"
#include "vexlin/textures/TextureResource.h"

namespace zanderly::vexlin {

void ParticlesRenderer::render(Renderable& renderable, const Node& node) {
    auto& particles = static_cast<Particles&>(renderable);
    const Ref<TextureResource>& texture = particles.textureResource();
    if (!withinScreen(particles.getBounds(), node) || !texture)
        return;
    particles.tick();
    if (!texture->isLoaded())
        return;

    // Quads queued so far belong beneath the particles, so they have to go out first.
    device().renderBatcher().flushQueue();
    particles.material().setParticles(particles);
    particles.material().bind(device(), *texture);
    particles.drawSlots();
}

} // namespace zanderly::vexlin
