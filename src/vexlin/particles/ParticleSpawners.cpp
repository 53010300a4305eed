/*
 * Produces the birth values of particles, fixed ones for the point spawner and random ones for the
 * others. `tick` must run before the `spawn` calls of a step, because it sets where the first
 * particle starts and how far apart the next ones are. `launch` then moves that position on with
 * each particle, and the ring spawner shares it, passing its own offset and direction.
 */
#include "vexlin/particles/ParticleSpawners.h"

#include "base/Numbers.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace zanderly::vexlin {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

struct Range {
    double at(double share) const { return min + share * (max - min); }

    double min;
    double max;
};

double drawBetween(double min, double max) {
    return Range{min, max}.at(platform::randomNumber());
}

std::uint32_t drawColor(Range red, Range green, Range blue, Range alpha) {
    const double share = platform::randomNumber();
    // Clamped before scaling, so a setting outside 0 to 1 cannot spill into the neighbouring
    // bytes.
    const auto byte = [share](Range range) { return toUint32(std::clamp(range.at(share), 0.0, 1.0) * 255); };
    return byte(red) | byte(green) << 8 | byte(blue) << 16 | byte(alpha) << 24;
}

} // namespace

ParticleValues ParticleSpawnerPoint::spawn() {
    return {.life = 1, .startSize = 1, .startColor = kWhite, .endColor = kWhite};
}

void ParticleSpawnerUniformBehaviour::tick(double numParticles) {
    const Point origin{originX, originY};
    // If the origin moved from 0 to 10 and five particles are due, the step is 2 and they start at
    // 0, 2, 4, 6 and 8. The check avoids a division by zero.
    if (numParticles > 0)
        _originStep = (origin - _lastOrigin) / numParticles;
    _nextPosition = numParticles > 0 ? _lastOrigin : origin;
    _lastOrigin = origin;
}

ParticleValues ParticleSpawnerUniformBehaviour::spawn() {
    const double angle = drawBetween(minAngle, maxAngle);
    // An angle of 0 gives (0, -1), which is up because y grows downwards; a quarter turn gives (1,
    // 0).
    return launch({}, {std::sin(angle), -std::cos(angle)});
}

ParticleValues ParticleSpawnerUniformBehaviour::launch(Point offset, Point direction) {
    ParticleValues particle;
    const double speed = drawBetween(minVel, maxVel);
    particle.life = drawBetween(minLife, maxLife);
    particle.start = _nextPosition + offset;
    // The whole journey, not a velocity: a speed of 100 over a life of 2 seconds gives 200 units.
    particle.delta = direction * particle.life * speed;
    _nextPosition += _originStep;

    particle.startSize = drawBetween(sMinSize, sMaxSize);
    particle.deltaSize = drawBetween(eMinSize, eMaxSize) - particle.startSize;
    particle.startRotation = drawBetween(minRotation, maxRotation);
    particle.deltaRotation = drawBetween(minOmega, maxOmega) * particle.life;
    particle.startColor = drawColor({sMinR, sMaxR}, {sMinG, sMaxG}, {sMinB, sMaxB}, {sMinA, sMaxA});
    particle.endColor = drawColor({eMinR, eMaxR}, {eMinG, eMaxG}, {eMinB, eMaxB}, {eMinA, eMaxA});
    return particle;
}

ParticleValues ParticleSpawnerNova::spawn() {
    const double angle = drawBetween(0, 2 * kPi);
    // The root spreads the particles evenly over a disc.
    const double radius = Range{minRadius, maxRadius}.at(std::sqrt(platform::randomNumber()));
    // The cosine has the opposite sign to the one in the base class, which makes no difference
    // over a full circle.
    const Point outwards{std::sin(angle), std::cos(angle)};
    return launch(outwards * radius, outwards);
}

} // namespace zanderly::vexlin
