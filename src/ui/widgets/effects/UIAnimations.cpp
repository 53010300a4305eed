/*
 * Builds two decorative effects as containers for the caller to place and dispose. One is a pair
 * of pictures, of which the beams turn and pulse without end while the glow stays as it was set.
 * The other is a particle system inside a container that owns it, so that disposing the container
 * ends the particles too.
 */
#include "ui/widgets/effects/UIAnimations.h"

#include "base/Numbers.h"
#include "gui/Elements.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/particles/MaterialParticles.h"
#include "vexlin/particles/ParticleSpawners.h"
#include "vexlin/particles/Particles.h"
#include "vexlin/textures/TextureManager.h"
#include "vexlin/textures/TextureResource.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr double kTurnSeconds = 10;
constexpr double kBreathSeconds = 2.5;
constexpr double kBreathDepth = 0.2;
constexpr double kGlowExtraAlpha = 0.2;
// At the default alpha of 0.35 the glow is scaled by 1.5 * 0.35 = 0.525 and gets an alpha of 0.55.
constexpr double kGlowScalePerAlpha = 1.5;

constexpr std::uint32_t kStarTexture = 13;
constexpr double kStarsPerSecond = 15;
// 15 stars a second that live 2.5 seconds make about 38 at a time, so the spawn rate sets the
// density and not this quota.
constexpr int kStarQuota = 100;

/// Large faint golden stars that shrink, whiten and fade as they fly outwards.
Ref<vexlin::ParticleSpawnerNova> starSpawner() {
    auto nova = make<vexlin::ParticleSpawnerNova>();
    nova->sMinR = nova->sMaxR = 1;
    nova->sMinG = nova->sMaxG = 0.8;
    nova->sMinB = nova->sMaxB = 0.2;
    nova->sMinA = nova->sMaxA = 0.2;
    nova->sMinSize = 110;
    nova->sMaxSize = 150;
    nova->eMinR = nova->eMaxR = nova->eMinG = nova->eMaxG = nova->eMinB = nova->eMaxB = 1;
    nova->eMinSize = nova->eMaxSize = 36;
    nova->maxAngle = 2 * kPi;
    nova->minRotation = 0.5;
    nova->maxRotation = 1.5;
    nova->minOmega = 0.2;
    nova->maxOmega = 0.4;
    nova->minVel = nova->maxVel = 400;
    nova->minLife = nova->maxLife = 2.5;
    nova->maxRadius = 150;
    return nova;
}

class UIParticleContainer final : public gui::GUIContainer {
public:
    explicit UIParticleContainer(vexlin::Particles& particles) : _particles(particles) {
        node().addRenderable(particles);
    }

    void dispose() override {
        // Comes off the node first, so that the node does not hold a disposed renderable. The
        // field is emptied before the particles are disposed, so a second call finds nothing left
        // to do.
        node().removeRenderables();
        if (const Ref<vexlin::Particles> particles = std::exchange(_particles, nullptr))
            particles->dispose();
        GUIContainer::dispose();
    }

private:
    Ref<vexlin::Particles> _particles;
};

} // namespace

Ref<gui::GUIContainer> UIAnimations::getSpinningBeamsAnimation(double alpha) {
    using namespace platform;
    auto effect = make<gui::GUIContainer>();
    // Keeps the effect from taking touches meant for what it overlaps.
    effect->setMouseEnabled(false);
    const auto beams = effect->add(gui::asset("hud_rays", gui::kWithAlpha));
    beams->setAlpha(alpha);
    effect->add(gui::asset("hud_rays_glow", gui::kWithAlpha), {}, kGlowScalePerAlpha * alpha)
        ->setAlpha(std::min(alpha + kGlowExtraAlpha, 1.0));

    // Linear and a whole turn, so a repeat goes on at the angle and speed at which the last one
    // ended.
    tween(*beams, kTurnSeconds).rotation(360).ease(Ease::linear()).repeat(Animation::kForever);
    const auto breath = timeline(*beams);
    // By default the alpha goes from 0.35 to 0.15 and back in five seconds. Ending on the starting
    // value avoids a jump at the repeat. An alpha under 0.2 would aim below zero.
    breath->appendSequence(
        {tween(*beams, kBreathSeconds).alpha(alpha - kBreathDepth), tween(*beams, kBreathSeconds).alpha(alpha)});
    breath->setRepeat(Animation::kForever);
    return effect;
}

Ref<gui::GUIContainer> UIAnimations::getLevelUpStarParticles() {
    const auto stars = make<vexlin::Particles>(G::device->materialMgr().materialLinearParticlesDefault(), *G::device);
    stars->setTextureResource(G::device->textureMgr().loadTexture(kStarTexture));
    stars->setDestBlendFactor(platform::BlendFactor::OneMinusSourceAlpha);
    stars->setSpawnRate(kStarsPerSecond);
    stars->setQuota(kStarQuota);
    stars->setSpawner(*starSpawner());
    return make<UIParticleContainer>(*stars);
}

} // namespace zanderly::ui
