#pragma once

namespace zanderly::vexlin {

/// Where a text sits in its box, across or down.
enum class Alignment { Start, Center, End };

/// How far a text moves when the box has that much room to spare.
constexpr double alignedOffset(Alignment alignment, double space) {
    return alignment == Alignment::Start ? 0 : alignment == Alignment::Center ? space / 2 : space;
}

} // namespace zanderly::vexlin
