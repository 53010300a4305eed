#pragma once

#include "sandbox/pack/paint/Palette.h"

namespace zanderly::pack {

/// A text style in the form that the GUI reads. Its usual size is the first number in its name.
Value makeTextStyle(const Node& recipe, const Palette& palette);

} // namespace zanderly::pack
