#pragma once

#include "platform/gpu/GpuTypes.h"
#include "vexlin/particles/ParticleSpawners.h"
#include "vexlin/scene/Renderable.h"

namespace zanderly::vexlin {

class Device;
class IndexBuffer;
class MaterialParticles;
class TextureResource;
class VertexBuffer;

/// Emits short-lived textured quads. Each is written once, into a free slot of a ring; from then on the GPU works out
/// its motion, colour and death from the clock. The system spawns only in frames in which it is drawn, and is never hit
/// by a touch. Give it a quota, a spawn rate, a spawner and a texture.
class Particles : public Renderable {
public:
    Particles(MaterialParticles& material, Device& device);

    /// The number of slots. A change makes every particle vanish; more than one draw call can hold throws.
    int quota() const { return static_cast<int>(_expirationTimes.size()); }
    void setQuota(int quota);
    /// Particles a second.
    double spawnRate() const { return _spawnRate; }
    void setSpawnRate(double rate) { _spawnRate = rate; }
    /// How many more particles may be born; negative for no limit.
    double spawnLimit() const { return _spawnLimit; }
    void setSpawnLimit(double limit) { _spawnLimit = limit; }

    ParticleSpawnerBehaviour& spawner() const { return *_spawner; }
    void setSpawner(ParticleSpawnerBehaviour& spawner) { _spawner = spawner; }
    /// Lets the next particles start where the spawner's origin is now.
    void resetSpawner() { _spawner->tick(0); }

    const Ref<TextureResource>& textureResource() const { return _textureResource; }
    void setTextureResource(Ref<TextureResource> texture) { _textureResource = std::move(texture); }
    MaterialParticles& material() const { return *_material; }
    void setMaterial(MaterialParticles& material);
    platform::BlendFactor srcBlendFactor() const { return _srcBlendFactor; }
    platform::BlendFactor destBlendFactor() const { return _destBlendFactor; }
    void setDestBlendFactor(platform::BlendFactor factor) { _destBlendFactor = factor; }

    Rect getBounds() final;
    /// Releases the GPU buffers. The system must not be rendered again.
    void dispose();

    // For the renderer.
    /// Gives birth to the particles that are due in this frame.
    void tick();
    /// Draws every slot, live or dead, with the material that is bound.
    void drawSlots() const;

private:
    double takeDueParticles(double timeStep);
    void fillFreeSlots(double birthTime);
    void writeSlot(std::size_t slot, double birthTime, const ParticleValues& particle);

    Weak<Device> _device;
    Ref<MaterialParticles> _material;
    Ref<TextureResource> _textureResource;
    Ref<ParticleSpawnerBehaviour> _spawner;
    Ref<VertexBuffer> _vb;
    Ref<IndexBuffer> _ib;
    platform::BlendFactor _srcBlendFactor = platform::BlendFactor::One;
    platform::BlendFactor _destBlendFactor = platform::BlendFactor::One;

    double _spawnRate = 0;
    double _spawnLimit = -1;
    /// Owed, with the fraction that carries over to the next frame.
    double _particlesToSpawn = 0;
    std::size_t _spawnSlotId = 0;
    /// For each slot, the device's time at which its particle dies.
    std::vector<double> _expirationTimes;
};

} // namespace zanderly::vexlin
