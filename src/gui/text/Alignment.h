#pragma once

namespace zanderly::gui {

/// Where a text stands across its box. The numbers are the renderer's.
enum class HAlign { Left = 0, Center = 1, Right = 2 };

/// Where a text stands between the top and the bottom of its box. The numbers are the renderer's.
enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };

} // namespace zanderly::gui
