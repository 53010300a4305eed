#pragma once

#include "gui/GUIContainer.h"

/// Pieces shared by the pages about animals: the notebook popup and the animal book.
namespace zanderly::ui::AnimalNotebook {

/// Where a photo sits in its polaroid frame, from the frame's middle.
inline constexpr Point kPictureAt{0, -28};

} // namespace zanderly::ui::AnimalNotebook
