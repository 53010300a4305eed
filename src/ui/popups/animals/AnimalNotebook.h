#pragma once

#include "gui/GUIContainer.h"

/// Pieces shared by the pages about animals: the notebook popup and the animal book.
namespace zanderly::ui::AnimalNotebook {

/// Where a photo sits in its polaroid frame, from the frame's middle.
inline constexpr Point kPictureAt{0, -28};

/// A wooden-edged frame around the box, as the framed boxes of the book pages have.
void addBoxFrame(gui::GUIContainer& parent, const Rect& box);

} // namespace zanderly::ui::AnimalNotebook
