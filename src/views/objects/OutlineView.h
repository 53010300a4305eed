#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
class Clip;
}

namespace zanderly::views {

/// A thin white rim around a clip: three shifted white copies under one that covers the clip itself.
class OutlineView : public virtual Object {
public:
    OutlineView(vexlin::Clip& clip, vexlin::Node& node);

    /// Starts every copy anew at the clip's present animation and frame.
    void update();
    void destroy() { _outlineMainNode->detachFromParent(); }

private:
    Ref<vexlin::Clip> _clip;
    const Ref<vexlin::Node> _outlineMainNode = make<vexlin::Node>();
    std::vector<Ref<vexlin::Clip>> _outlineClips;
};

} // namespace zanderly::views
