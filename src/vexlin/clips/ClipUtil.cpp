#include "vexlin/clips/ClipUtil.h"

#include "vexlin/clips/Clip.h"
#include "vexlin/scene/Node.h"

#include <algorithm>

namespace zanderly::vexlin::ClipUtil {
namespace {

/// Waits for the first clip that is not fixed, and then looks at them all again.
struct ClipsFixed {
    void operator()() const {
        for (const Weak<Clip>& clip : clips) {
            if (!clip)
                return;
            if (!clip->isAnimationFixed())
                return clip->callAfterAnimationFixed(owner, *this);
        }
        callback();
    }

    std::vector<Weak<Clip>> clips;
    /// Alive whenever this is called, since it owns the listener.
    const Object* owner;
    std::function<void()> callback;
};

} // namespace

Point getClipCenterOffset(const Clip& clip, double scale) {
    return clip.clipData().bounds().center() * scale;
}

double fitClipIntoRect(const Clip& clip, Node& node, const Rect& rect) {
    if (!clip.clipData().isLoaded())
        throw std::invalid_argument("Clip is not loaded.");
    const double scale = std::min(rect.width / clip.width(), rect.height / clip.height());
    node.setScale(scale);
    node.setPosition(rect.center() - getClipCenterOffset(clip, scale));
    return scale;
}

void callWhenClipsFixed(const std::vector<Ref<Clip>>& clips, const Object* owner, std::function<void()> callback) {
    const ClipsFixed wait{{clips.begin(), clips.end()}, owner, std::move(callback)};
    wait();
}

} // namespace zanderly::vexlin::ClipUtil
