#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::ui {

/// Where a pointing hand or arrow stands in its parent, and which way it is turned.
struct PointerPlace {
    Point at;
    double scaleX = 1;
    double scaleY = 1;
    bool transposition = false;

    void applyTo(vexlin::Node& node) const {
        node.setPosition(at);
        node.setScaleX(scaleX);
        node.setScaleY(scaleY);
        node.setTransposition(transposition);
    }
};

} // namespace zanderly::ui
