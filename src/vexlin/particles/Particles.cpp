/*
 * Keeps a ring of particle slots, each a quad in the vertex buffer that is written once, at birth;
 * the GPU program animates it from then on. Each `tick` works out how many particles are due,
 * tells the spawner, fills expired slots and uploads what it wrote. `setQuota` must come first,
 * since without slots the due particles are dropped. After `dispose`, `tick` throws.
 */
#include "vexlin/particles/Particles.h"

#include "vexlin/Device.h"
#include "vexlin/gpu/IndexBuffer.h"
#include "vexlin/gpu/VertexBuffer.h"
#include "vexlin/particles/MaterialParticles.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::vexlin {
namespace {

constexpr Rect kBounds{-50, -50, 100, 100};
constexpr std::size_t kCorners = IndexBuffer::kVerticesPerQuad;
constexpr Point kCornerOffsets[kCorners] = {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};
constexpr int kMaxQuota = IndexBuffer::MAX_SIZE / IndexBuffer::kIndicesPerQuad;

/// The inputs of the linear-particles program.
struct ParticleVertex {
    // The order and sizes of the fields must match the vertex elements listed in `setQuota`: three
    // groups of four floats and two of four bytes.
    Constant birthLifeAndCorner;
    Constant motion;
    Constant sizeAndAngle;
    std::uint32_t startColor;
    std::uint32_t endColor;
};

} // namespace

Particles::Particles(MaterialParticles& material, Device& device)
    : Renderable(RenderableType::Particles), _device(device), _material(material),
      _spawner(make<ParticleSpawnerPoint>()), _vb(make<VertexBuffer>(device)), _ib(make<IndexBuffer>(device)) {}

void Particles::setQuota(int quota) {
    // Any other quota clears all slots, so setting the same one again must not disturb the living
    // particles.
    if (quota == this->quota())
        return;
    if (quota < 0 || quota > kMaxQuota)
        throw std::length_error("The quota of a particle system does not fit one draw call");
    const auto numSlots = static_cast<std::size_t>(quota);
    _vb->setSize(numSlots * kCorners, {VertexElement::Float4, VertexElement::Float4, VertexElement::Float4,
                                       VertexElement::Bytes4, VertexElement::Bytes4});
    _ib->setSize(numSlots * IndexBuffer::kIndicesPerQuad);
    // A time of 0 makes a slot free for any birth time above 0.
    _expirationTimes.assign(numSlots, 0);
    // The old position could lie beyond the end of a smaller ring.
    _spawnSlotId = 0;
}

void Particles::setMaterial(MaterialParticles& material) {
    _material = material;
}

Rect Particles::getBounds() {
    return kBounds;
}

void Particles::dispose() {
    if (!_vb)
        return;
    // Clearing the pointers makes a second call harmless and lets `tick` detect the disposal.
    std::exchange(_vb, nullptr)->dispose();
    std::exchange(_ib, nullptr)->dispose();
}

void Particles::tick() {
    if (!_vb)
        throw std::logic_error("Particles object was previously disposed.");
    const double timeStep = _device->timeStep();
    // Fractions carry over: 30 a second at 60 frames a second adds 0.5 each time, so one particle
    // is born every second tick.
    _particlesToSpawn += takeDueParticles(timeStep);
    _spawner->tick(_particlesToSpawn);
    // Particles are born at the start of the step that has just passed.
    fillFreeSlots(_device->time() - timeStep);
}

double Particles::takeDueParticles(double timeStep) {
    const double due = _spawnRate * timeStep;
    if (_spawnLimit < 0)
        return due;
    // A limit below zero means no limit, so the countdown must stop at exactly 0. With 5 left and
    // 8 due, 5 are allowed and 0 remain, after which nothing more is due.
    const double allowed = std::min(due, _spawnLimit);
    _spawnLimit -= allowed;
    return allowed;
}

void Particles::fillFreeSlots(double birthTime) {
    const std::size_t numSlots = _expirationTimes.size();
    // An empty span to begin with, so nothing is uploaded unless a slot is written.
    std::size_t writtenBegin = numSlots;
    std::size_t writtenEnd = 0;
    std::size_t examined = 0;
    for (; examined < numSlots && _particlesToSpawn >= 1; ++examined) {
        // The search resumes where the last one stopped and goes round the ring at most once per
        // call.
        const std::size_t slot = std::exchange(_spawnSlotId, (_spawnSlotId + 1) % numSlots);
        if (birthTime <= _expirationTimes[slot])
            continue;
        writeSlot(slot, birthTime, _spawner->spawn());
        _particlesToSpawn -= 1;
        writtenBegin = std::min(writtenBegin, slot);
        writtenEnd = std::max(writtenEnd, slot + 1);
    }
    // The whole ring has been examined, so the remainder is dropped, fractions included; otherwise
    // it would pile up and burst out once slots became free.
    if (examined == numSlots)
        _particlesToSpawn = 0;
    // One upload covers the lowest to the highest slot written. After a wrap in a ring of ten,
    // writing slots 9 and 0 sends all ten, the unchanged ones among them.
    if (writtenBegin < writtenEnd)
        _vb->upload(writtenBegin * kCorners, (writtenEnd - writtenBegin) * kCorners);
}

void Particles::writeSlot(std::size_t slot, double birthTime, const ParticleValues& particle) {
    _expirationTimes[slot] = birthTime + particle.life;
    auto vertex = _vb->data<ParticleVertex>().subspan(slot * kCorners).begin();
    // The four vertices differ only in their corner; the rest is repeated because each vertex
    // carries its particle's full data.
    for (const Point corner : kCornerOffsets) {
        *vertex++ = {
            constantOf(birthTime, particle.life, corner.x, corner.y),
            constantOf(particle.start.x, particle.start.y, particle.delta.x, particle.delta.y),
            constantOf(particle.startSize, particle.deltaSize, particle.startRotation, particle.deltaRotation),
            particle.startColor,
            particle.endColor,
        };
    }
}

void Particles::drawSlots() const {
    _vb->bind();
    // Two triangles for every slot, expired ones included, so the cost follows the quota and not
    // the number of living particles.
    _ib->drawTriangles(0, 2 * _expirationTimes.size());
    _vb->unbind();
}

} // namespace zanderly::vexlin
