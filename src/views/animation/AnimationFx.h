#pragma once

#include "base/Object.h"

#include <map>
#include <string>

namespace zanderly::vexlin {
class Clip;
class Node;
struct MetaNode;
} // namespace zanderly::vexlin

namespace zanderly::views {

/// Shows smoke, sparkles and the like wherever a clip has a visible meta node whose name begins with "fx". The name up
/// to "__" is the effect's clip.
class AnimationFx : public virtual Object {
public:
    /// An enabled one for a clip and the node that holds it.
    static Ref<AnimationFx> start(vexlin::Node& node, vexlin::Clip& clip);

    void setParent(vexlin::Node& node, vexlin::Clip& clip);
    void enable();
    void disable();

private:
    struct Effect {
        Ref<vexlin::Node> node;
        bool seen = false;
    };

    void enterFrame();
    Ref<vexlin::Node> showEffect(const vexlin::MetaNode& anchor);

    Weak<vexlin::Node> _parentNode;
    Ref<vexlin::Clip> _parentClip;
    /// Holds the effects while enabled.
    Ref<vexlin::Node> _node;
    std::map<std::string, Effect> _effects;
};

} // namespace zanderly::views
