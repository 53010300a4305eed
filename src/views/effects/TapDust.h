#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
class Particles;
}

namespace zanderly::views {

/// A puff of dust where the player has tapped the ground. The object layer holds it until it is over.
class TapDust final : public vexlin::Node {
public:
    /// Does nothing while too many are showing.
    static void start(Point worldPosition);

    void done();

private:
    void constructed() override;

    Ref<vexlin::Particles> _particles;
};

} // namespace zanderly::views
