/*
 * Tests when particles are born, which values the spawners give them and how one looks on screen.
 * A spawner that counts its births stands in for the real ones, so rate, quota and limit show up
 * as plain numbers. The expected counts follow from a frame lasting a thirtieth of a second, and
 * the systems must be shown in the scene, as births happen while they are drawn.
 */
#include "vexlin/particles/Particles.h"

#include "support/RendererTest.h"
#include "vexlin/particles/MaterialParticles.h"

namespace zanderly::vexlin {
namespace {

/// Gives every particle the same values, and counts them.
struct FixedSpawner : ParticleSpawnerBehaviour {
    void tick(double) override {}
    ParticleValues spawn() override {
        ++births;
        return values;
    }

    ParticleValues values{.life = 10};
    int births = 0;
};

template <class Fixture>
class WithParticles : public Fixture {
protected:
    Ref<Particles> newSystem(double rate, int quota, double limit = -1) {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        this->frame(2);
        auto particles = make<Particles>(this->device->materialMgr().materialLinearParticlesDefault(), *this->device);
        particles->setSpawner(*spawner);
        particles->setSpawnRate(rate);
        particles->setQuota(quota);
        particles->setSpawnLimit(limit);
        particles->setTextureResource(this->solidTexture(0xFFFFFFFF));
        return particles;
    }

    const Ref<FixedSpawner> spawner = make<FixedSpawner>();
};

using ParticlesTest = WithParticles<RendererTest>;
using ParticlesPixelTest = WithParticles<PixelTest>;

TEST_F(ParticlesTest, SpendsItsLimitOnlyWhileItIsDrawn) {
    const auto puff = newSystem(2000, 200, 100);
    // At x = -60 the system lies outside the view, so three frames pass without a birth and the
    // limit is untouched.
    const auto node = show(*puff, {-60, 0});
    frame(3);
    EXPECT_EQ(spawner->births, 0);

    node->setX(0);
    frame();
    // One frame at rate 2000 owes 2000 / 30 = 66.7 births. The frames after it would bring far
    // more, but the limit stops them at 100.
    EXPECT_NEAR(spawner->births, 67, 1);
    frame(3);
    EXPECT_EQ(spawner->births, 100);

    puff->dispose();
    // The node still holds the disposed system, so drawing it reports an error.
    frame();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Particles object was previously disposed.")));
}

TEST_F(ParticlesTest, CarriesFractionsOverButDropsWhatFindsNoSlot) {
    spawner->values.life = 2;
    show(*newSystem(10, 8));
    frame(16);
    // Sixteen frames owe 16 / 30 * 10 = 5.33 births; a system that dropped fractions would have
    // none, as a single frame owes a third.
    EXPECT_EQ(spawner->births, 5);
    frame(44);
    // Twenty births are due after two seconds, but all eight slots are taken by particles that
    // live for 2.
    EXPECT_EQ(spawner->births, 8);
    frame(15);
    // Half a second later the earliest particles have died, and about four new ones have taken
    // their slots.
    EXPECT_NEAR(spawner->births, 12, 1);
}

TEST_F(ParticlesTest, SpawnersDrawTheirValuesInOrder) {
    const auto nova = make<ParticleSpawnerNova>();
    nova->maxRadius = 40;
    nova->maxVel = 100;
    nova->maxLife = 4;
    nova->sMaxSize = 10;
    nova->eMaxSize = 100;
    nova->maxRotation = 8;
    nova->maxOmega = 2;
    nova->sMaxR = nova->sMinA = nova->sMaxA = nova->eMaxB = 1;
    // Each value is used up in turn, so a change in the order of draws changes the results below.
    random.upcoming = {0.25, 0.25, 0.75, 0.5, 0.5, 0.25, 0.125, 0.75, 0.5, 0.25};
    const ParticleValues star = nova->spawn();
    EXPECT_NEAR(distance(star.start, {20, 0}), 0, 1e-9);
    // Delta is the way covered in a whole life: speed 100 * 0.75 = 75 over life 4 * 0.5 = 2 gives
    // 150. The rotation follows the same rule, 2 * 0.75 * 2 = 3.
    EXPECT_NEAR(distance(star.delta, {150, 0}), 0, 1e-9);
    EXPECT_THAT((std::vector{star.life, star.startSize, star.deltaSize, star.startRotation, star.deltaRotation}),
                testing::ElementsAre(2, 5, 20, 1, 3));
    // Colours are packed with alpha on top, then blue, green and red: red 0.5 * 255 is cut to 127,
    // or 0x7F, in the lowest byte.
    EXPECT_EQ(star.startColor, 0xFF00007Fu);
    EXPECT_EQ(star.endColor, 0x003F0000u);

    const auto fountain = make<ParticleSpawnerUniformBehaviour>();
    fountain->minLife = fountain->maxLife = 1;
    fountain->minVel = fountain->maxVel = 5;
    fountain->originX = 30;
    fountain->tick(3);
    EXPECT_EQ(fountain->spawn().delta, (Point{0, -5}));
    EXPECT_EQ(fountain->spawn().start, (Point{10, 0}));
}

TEST_F(ParticlesPixelTest, AParticleMovesChangesColourAndDiesAtItsPlaceInTheScene) {
    // With red in the lowest byte, the particle goes from opaque red to opaque blue.
    spawner->values = {.life = 2, .delta = {40, 0}, .startSize = 10, .startColor = 0xFF0000FF, .endColor = 0xFFFF0000};
    const auto particles = newSystem(1000, 4, 1);
    // With this factor an opaque particle hides the green behind it instead of mixing with it.
    particles->setDestBlendFactor(platform::BlendFactor::OneMinusSourceAlpha);
    show(*square(0xFF00FF00, 128));
    show(*particles, {20, 40})->setScale(2);
    show(*square(0xFFFFFFFF), {62, 32});

    frame(30);
    const platform::Bitmap halfway = picture();
    // After one second, half its life, the particle has moved 20 of its 40 units. Under scale 2
    // its centre is at 20 + 2 * 20 = 60 and its side is 20, so it covers x 50 to 70, in a colour
    // halfway between red and blue.
    EXPECT_THAT(halfway.pixel(52, 32), IsColor(0x800080));
    EXPECT_THAT(halfway.pixel(48, 32), IsColor(0x00FF00));
    // This point is within the particle too, but the white square was added later and is drawn
    // over it.
    EXPECT_THAT(halfway.pixel(65, 40), IsColor(0xFFFFFF));

    frame(31);
    // The path ends at x = 20 + 2 * 40 = 100; after 61 frames the life of 2 seconds is over and
    // the green shows there again.
    EXPECT_THAT(picture().pixel(100, 40), IsColor(0x00FF00));
}

} // namespace
} // namespace zanderly::vexlin
