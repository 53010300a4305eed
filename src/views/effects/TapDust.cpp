/*
 * Plays a burst of dust at a tapped point. Constructing kTapDust passes start() to the tiles as
 * their tap animation. From there start() puts a new node in the object layer, constructed() sets
 * up its particles and books the end, and done() detaches the node and disposes of the particles.
 */
#include "views/effects/TapDust.h"

#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/particles/MaterialParticles.h"
#include "vexlin/particles/ParticleSpawners.h"
#include "vexlin/particles/Particles.h"
#include "vexlin/textures/TextureManager.h"
#include "views/Layers.h"
#include "world/tiles/Tile.h"

namespace zanderly::views {

namespace {

constexpr int kMaxPuffs = 8;
// Must outlast the burst: the last particle appears after about 0.05 seconds and lives 1.5 at
// most, so all have faded before done() runs.
constexpr double kSeconds = 3;
constexpr double kFlattening = 0.7;
constexpr std::uint32_t kDustTexture = 10;
constexpr int kParticles = 100;
// With a limit of 100 particles, this rate spends them all in 100 / 2000 = 0.05 seconds, which
// makes a single burst and not a stream.
constexpr double kParticlesASecond = 2000;

const world::Tile::TapAnimation kTapDust(TapDust::start);

Ref<vexlin::ParticleSpawnerNova> makeSpawner() {
    auto ring = make<vexlin::ParticleSpawnerNova>();
    const auto range = [](double& minimum, double& maximum, double from, double to) {
        minimum = from;
        maximum = to;
    };
    range(ring->sMinR, ring->sMaxR, 0.3, 1);
    range(ring->sMinG, ring->sMaxG, 0.2, 0.8);
    range(ring->sMinB, ring->sMaxB, 0.1, 0.6);
    // Equal bounds leave no spread, so every particle gets exactly this value.
    range(ring->sMinA, ring->sMaxA, 1, 1);
    range(ring->sMinSize, ring->sMaxSize, 1, 1);
    range(ring->eMinR, ring->eMaxR, 0.5, 0.7);
    range(ring->eMinG, ring->eMaxG, 0.4, 0.6);
    range(ring->eMinB, ring->eMaxB, 0.3, 0.5);
    range(ring->eMinA, ring->eMaxA, 0, 0);
    range(ring->eMinSize, ring->eMaxSize, 32, 96);
    range(ring->minRotation, ring->maxRotation, 0, 2 * kPi);
    range(ring->minOmega, ring->maxOmega, -4, 4);
    range(ring->minVel, ring->maxVel, 20, 30);
    range(ring->minLife, ring->maxLife, 0.5, 1.5);
    range(ring->minRadius, ring->maxRadius, 20, 40);
    return ring;
}

bool isPuff(const Ref<vexlin::Node>& node) {
    return dynamic_cast<const TapDust*>(node.get()) != nullptr;
}

} // namespace

void TapDust::start(Point worldPosition) {
    vexlin::Node& layer = *G::layers->object;
    // The layer's children are the only count kept, so a puff makes room simply by being detached.
    // With eight showing, a further tap adds nothing.
    if (std::ranges::count_if(layer.children(), isPuff) >= kMaxPuffs)
        return;
    const auto puff = make<TapDust>();
    puff->setPosition(worldPosition);
    layer.addChild(*puff);
}

void TapDust::constructed() {
    Node::constructed();
    _particles = make<vexlin::Particles>(G::device->materialMgr().materialLinearParticlesDefault(), *G::device);
    _particles->setSpawner(*makeSpawner());
    _particles->setSpawnRate(kParticlesASecond);
    _particles->setQuota(kParticles);
    // The quota bounds how many live at once, the limit how many are ever made. Without the limit,
    // new particles would replace the dying ones until the end.
    _particles->setSpawnLimit(kParticles);
    _particles->setTextureResource(G::device->textureMgr().loadTexture(kDustTexture));
    _particles->setDestBlendFactor(platform::BlendFactor::OneMinusSourceAlpha);
    addRenderable(*_particles);
    // Squashes the ring into an ellipse, as if it lay on the ground: an outer radius of 40 becomes
    // 28 in height.
    setScaleY(kFlattening);
    platform::delayedCall(this, kSeconds, &TapDust::done);
}

void TapDust::done() {
    detachFromParent();
    _particles->dispose();
}

} // namespace zanderly::views
