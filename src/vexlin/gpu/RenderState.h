#pragma once

#include "base/Object.h"
#include "platform/gpu/GpuTypes.h"
#include "vexlin/gpu/ShaderId.h"

#include <vector>

namespace zanderly::platform {
class GpuProgram;
class GpuTexture;
} // namespace zanderly::platform

namespace zanderly::vexlin {

class Device;
class TextureResource;

using platform::BlendFactor;

/// What materials set on the GPU. It passes on only what changes, and builds each program when it is first needed.
/// Constants go straight to the context, after the program is set.
class RenderState {
public:
    explicit RenderState(Device& device) : _device(device) {}

    /// Filtered linearly, and wrapped if the texture can repeat.
    void setTextureAt(std::size_t sampler, const TextureResource& resource);
    void setShader(ShaderId shader);
    void setBlendFactors(BlendFactor source, BlendFactor destination);

    /// Renders into the target from now on, or into the back buffer for an empty one.
    void pushRTT(const Ref<TextureResource>& target);
    /// Goes back to the target before, and answers the one that was left.
    Ref<TextureResource> popRTT();

    /// No textures, no program, and blending for premultiplied colour.
    void reset();
    /// Forgets the programs of the lost context.
    void restoreAfterContextLoss() { _programs = {}; }

private:
    static constexpr std::size_t kNumSamplers = 4;

    Ref<TextureResource> currentTarget() const;
    void applyTarget() const;

    Device& _device;
    std::array<Ref<platform::GpuProgram>, kNumShaders> _programs;
    Ref<platform::GpuProgram> _currentProgram;
    std::array<Ref<platform::GpuTexture>, kNumSamplers> _currentTextures;
    BlendFactor _sourceFactor = BlendFactor::One;
    BlendFactor _destinationFactor = BlendFactor::Zero;
    std::vector<Ref<TextureResource>> _currentRTTStack;
};

} // namespace zanderly::vexlin
