#include "base/Amf3.h"
#include "support/TestRenderer.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipData.h"

using namespace zanderly;

namespace {

constexpr std::uint32_t kTexture = 1;
constexpr std::size_t kMostAnimations = 8;
constexpr int kFramesPlayed = 3;

struct Renderer {
    Renderer() { renderer.addTextureFile(kTexture, platform::Bitmap(2, 2, 0xFFFF0000)); }

    TestPlatform platform;
    TestRenderer renderer{platform};
};

/// Plays every animation forwards and backwards, looking at its meta nodes and hit mask on the way.
void play(vexlin::Clip& clip, TestRenderer& renderer) {
    std::vector<std::string> names = clip.clipData().animationNames();
    names.resize(std::min(names.size(), kMostAnimations));
    for (const std::string& name : names) {
        for (const bool backwards : {false, true}) {
            if (backwards)
                clip.playAnimationBackwards(name, -1, 2, true);
            else
                clip.playAnimation(name, 0, 2);
            for (int frame = 0; frame < kFramesPlayed; ++frame) {
                renderer.render();
                for (int node = 0; node < clip.numMetaNodes(); ++node)
                    clip.getMetaNode(node);
                if (vexlin::Hitmask* const hitmask = clip.getHitmask())
                    hitmask->hitTest(1, 1, 0, 0, 1, 1);
            }
        }
    }
}

} // namespace

// Each input is a clip file: its vertices, and the frames, labels, meta nodes and hit masks of its animations.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Renderer* const fixture = new Renderer; // Never torn down, as the device must outlive its resources.
    Value file;
    try {
        file = amf3::decode({data, size});
    } catch (const DecodeError&) {
        return 0;
    }
    TestRenderer& renderer = fixture->renderer;
    const auto clipData = make<vexlin::ClipData>();
    clipData->fromObject(file, *renderer.device);
    if (clipData->isLoaded()) {
        const auto clip = make<vexlin::Clip>(*clipData, renderer.device->materialMgr().materialBasicAlphaDefault());
        const auto node = renderer.show(*clip);
        play(*clip, renderer);
        renderer.device->rootNode().removeChild(*node);
    }
    renderer.takeProblems();
    fixture->platform.takeErrors();
    Object::drainReleased();
    return 0;
}
