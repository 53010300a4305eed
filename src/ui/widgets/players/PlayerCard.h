#pragma once

#include "base/Object.h"

#include <string_view>

namespace zanderly::ui {

class IdentityAvatar;

/// The card by which the lists of players show one: the picture, the badge worn at its lower right, the village's
/// level at its lower left and the name above it. Tapping the picture offers the player's actions.
Ref<IdentityAvatar> playerCard(std::string_view identityId);

} // namespace zanderly::ui
