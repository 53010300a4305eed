#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::ui {

/// The spinner of a screen that waits for the server. Add it to a node once, then show and hide it.
class Throbber final : public vexlin::Node {
public:
    void show(Point at, double scaleX = 1, double scaleY = 1);
    void hide();
};

} // namespace zanderly::ui
