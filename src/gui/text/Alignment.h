#pragma once

#include "vexlin/text/Alignment.h"

namespace zanderly::gui {

/// Where a text stands across its box.
enum class HAlign { Left = 0, Center = 1, Right = 2 };

/// Where a text stands between the top and the bottom of its box.
enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };

/// Both count from the start of the box to its end, as the renderer does.
constexpr vexlin::Alignment forRenderer(HAlign align) {
    return static_cast<vexlin::Alignment>(align);
}

constexpr vexlin::Alignment forRenderer(VAlign align) {
    return static_cast<vexlin::Alignment>(align);
}

} // namespace zanderly::gui
