/*
 * Remembers what was last set on the context and skips calls that would change nothing. This holds
 * as long as textures, program and blending are set through here; code that sets them on the
 * context directly must be followed by `reset`, which writes both the memory and the context.
 * Render targets are kept apart on a stack, whose top is the one rendered into.
 */
#include "vexlin/gpu/RenderState.h"

#include "platform/gpu/GpuContext.h"
#include "vexlin/Device.h"
#include "vexlin/gpu/ShaderSources.h"
#include "vexlin/textures/TextureResource.h"

namespace zanderly::vexlin {

void RenderState::setTextureAt(std::size_t sampler, const TextureResource& resource) {
    // A sampler beyond the last throws `std::out_of_range`.
    Ref<platform::GpuTexture>& current = _currentTextures.at(sampler);
    // Compares the GPU texture rather than the resource, so a resource that has received another
    // GPU texture is set again.
    if (current == resource.texture())
        return;
    current = resource.texture();
    _device.context().setTextureAt(static_cast<int>(sampler), current.get(), {.repeat = resource.canRepeat()});
}

void RenderState::setShader(ShaderId shader) {
    Ref<platform::GpuProgram>& program = _programs[static_cast<std::size_t>(shader)];
    // Built at the first use of the shader and kept, so later switches back to it cost no
    // compilation.
    if (!program) {
        const ShaderSource source = sourceOf(shader);
        program = _device.context().createProgram(source.vertexCode, source.fragmentCode);
    }
    if (program == _currentProgram)
        return;
    _currentProgram = program;
    _device.context().setProgram(program.get());
}

void RenderState::setBlendFactors(BlendFactor source, BlendFactor destination) {
    if (source == _sourceFactor && destination == _destinationFactor)
        return;
    _sourceFactor = source;
    _destinationFactor = destination;
    _device.context().setBlendFactors(source, destination);
}

void RenderState::pushRTT(const Ref<TextureResource>& target) {
    if (target == currentTarget())
        return;
    _currentRTTStack.push_back(target);
    applyTarget();
}

Ref<TextureResource> RenderState::popRTT() {
    // Read before the stack shrinks. With A and then B pushed, this answers B and renders into A
    // again; on an empty stack it answers null and leaves the context alone.
    Ref<TextureResource> left = currentTarget();
    if (!_currentRTTStack.empty()) {
        _currentRTTStack.pop_back();
        applyTarget();
    }
    return left;
}

// Null means the back buffer, whether the stack is empty or an empty target was pushed on top.
Ref<TextureResource> RenderState::currentTarget() const {
    return _currentRTTStack.empty() ? nullptr : _currentRTTStack.back();
}

void RenderState::applyTarget() const {
    const Ref<TextureResource> target = currentTarget();
    _device.context().setRenderTarget(target ? target->texture().get() : nullptr);
}

// Goes to the context directly, since the setters would skip values that they believe to be set.
// Built programs and the stack of targets are kept.
void RenderState::reset() {
    platform::GpuContext& context = _device.context();
    _currentTextures = {};
    for (std::size_t sampler = 0; sampler < kNumSamplers; ++sampler)
        context.setTextureAt(static_cast<int>(sampler), nullptr);
    _currentProgram.reset();
    context.setProgram(nullptr);
    // The source is added as it is, and the destination keeps what the source's alpha leaves: at
    // alpha 0.25, three quarters of it.
    _sourceFactor = BlendFactor::One;
    _destinationFactor = BlendFactor::OneMinusSourceAlpha;
    context.setBlendFactors(_sourceFactor, _destinationFactor);
}

} // namespace zanderly::vexlin
