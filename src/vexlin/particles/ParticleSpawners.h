#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace zanderly::vexlin {

/// All that is decided about a particle at its birth. The deltas are changes over its whole life.
struct ParticleValues {
    /// In seconds.
    double life = 0;
    Point start;
    Point delta;
    double startSize = 0;
    double deltaSize = 0;
    double startRotation = 0;
    double deltaRotation = 0;
    // As 0xAABBGGRR.
    std::uint32_t startColor = 0;
    std::uint32_t endColor = 0;
};

/// Gives each new particle of a system its values.
class ParticleSpawnerBehaviour : public virtual Object {
public:
    /// Called once a step, with the number of particles that are about to be asked for.
    virtual void tick(double numParticles) = 0;
    virtual ParticleValues spawn() = 0;
};

/// What a system has until it is given a spawner: white dots that rest at the origin for a second.
class ParticleSpawnerPoint final : public ParticleSpawnerBehaviour {
public:
    void tick(double) override {}
    ParticleValues spawn() override;
};

/// Draws every value evenly between a minimum and a maximum, and sends each particle off at a random angle.
class ParticleSpawnerUniformBehaviour : public ParticleSpawnerBehaviour {
public:
    // The colour, from 0 to 1, and the size at the start. The four components of a colour share one draw.
    double sMinR = 0, sMaxR = 0, sMinG = 0, sMaxG = 0, sMinB = 0, sMaxB = 0, sMinA = 0, sMaxA = 0;
    double sMinSize = 0, sMaxSize = 0;
    // The same at the end.
    double eMinR = 0, eMaxR = 0, eMinG = 0, eMaxG = 0, eMinB = 0, eMaxB = 0, eMinA = 0, eMaxA = 0;
    double eMinSize = 0, eMaxSize = 0;

    /// In seconds.
    double minLife = 0, maxLife = 0;
    /// In radians, clockwise from straight up.
    double minAngle = 0, maxAngle = 0;
    /// In units a second.
    double minVel = 0, maxVel = 0;
    /// In radians, at the start.
    double minRotation = 0, maxRotation = 0;
    /// In radians a second.
    double minOmega = 0, maxOmega = 0;

    /// The particles of one step are spread along the way that the origin has moved since the step before.
    double originX = 0, originY = 0;

    void tick(double numParticles) override;
    ParticleValues spawn() override;

protected:
    /// Draws the remaining values of a particle that starts at that offset from the origin.
    ParticleValues launch(Point offset, Point direction);

private:
    Point _lastOrigin;
    Point _originStep;
    Point _nextPosition;
};

/// Starts particles on a ring around the origin and sends them outwards; the angle settings play no part.
class ParticleSpawnerNova final : public ParticleSpawnerUniformBehaviour {
public:
    double minRadius = 0, maxRadius = 0;

    ParticleValues spawn() override;
};

} // namespace zanderly::vexlin
