#pragma once

#include "platform/desktop/GameDialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zanderly::sandbox {

/// One answer of a dialog box.
using BoxButton = platform::DialogButton;

/// Shows a dialog in the game's own look over its window, and waits for the player. Gives the id of the button
/// chosen, or none where no dialog could be shown.
std::optional<int> showBox(const std::string& title, const std::string& question,
                           const std::vector<BoxButton>& buttons);

/// Asks the player a yes-or-no question in a dialog, in a later turn, and hands on the answer. Where
/// there is no box to show, the answer is yes.
void askInBox(const std::string& title, const std::string& question, const std::string& yes,
              std::function<void(bool)> answered);

} // namespace zanderly::sandbox
