#pragma once

#include "base/Geometry.h"
#include "sandbox/pack/content/Node.h"

namespace zanderly::pack {

/// How something stands at one frame.
struct Pose {
    /// This pose within an outer one.
    Pose within(const Pose& outer) const { return {matrix.then(outer.matrix), alpha * outer.alpha}; }

    Matrix matrix;
    double alpha = 1;
};

/// Simple movements that run together over the length of an animation.
class Motion {
public:
    Motion() = default;
    /// Reads one movement's name, or a record of amounts by name. They turn and scale around the pivot.
    Motion(const Node& recipe, Point pivot);

    bool moves() const { return !_movements.empty() || _travel != Point{}; }
    Pose at(int frame, int frameCount) const;

private:
    struct Movement {
        std::size_t kind;
        double amount;
    };

    void add(const Node& where, std::string_view name, const Node* amount);

    std::vector<Movement> _movements;
    Point _travel;
    Point _pivot;
    double _beats = 1;
    double _phase = 0;
};

} // namespace zanderly::pack
