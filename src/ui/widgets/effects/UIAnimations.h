#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// Celebrations for a screen to place. Each runs until it is disposed.
namespace UIAnimations {

/// Beams of light that turn and breathe behind a prize.
Ref<gui::GUIContainer> getSpinningBeamsAnimation(double alpha = 0.35);
/// Stars that fly out from the origin.
Ref<gui::GUIContainer> getLevelUpStarParticles();

} // namespace UIAnimations

} // namespace zanderly::ui
