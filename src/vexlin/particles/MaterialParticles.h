#pragma once

#include "vexlin/materials/Material.h"

namespace zanderly::vexlin {

class Particles;

/// The base of the materials of particle systems. One instance serves every system: the renderer names the system
/// before each `bind`.
class MaterialParticles : public Material {
public:
    void setParticles(Particles& particles);

protected:
    using Material::Material;

    Particles& particles() const { return *_particles; }

private:
    Weak<Particles> _particles;
};

/// Moves, turns, grows and tints each particle evenly over its life. The node's alpha and transposition play no part.
class MaterialLinearParticles final : public MaterialParticles {
public:
    MaterialLinearParticles() : MaterialParticles(ShaderId::LinearParticles) {}

    void bind(Device& device, TextureResource& texture) override;
};

} // namespace zanderly::vexlin
