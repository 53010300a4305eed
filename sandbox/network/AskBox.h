#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zanderly::sandbox {

/// One answer of a dialog box.
struct BoxButton {
    int id;
    std::string text;
    bool onReturn = false;
    bool onEscape = false;
};

/// Shows the system's dialog box, in the game's paper and ink, and waits for the player. Gives the id of the button
/// chosen, or none where no box could be shown.
std::optional<int> showBox(const std::string& title, const std::string& question,
                           const std::vector<BoxButton>& buttons);

/// Asks the player a yes-or-no question in the system's dialog box, in a later turn, and hands on the answer. Where
/// there is no box to show, the answer is yes.
void askInBox(const std::string& title, const std::string& question, const std::string& yes,
              std::function<void(bool)> answered);

} // namespace zanderly::sandbox
