#pragma once

#include <functional>
#include <string>

namespace zanderly::sandbox {

/// Asks the player a yes-or-no question in the system's dialog box, in a later turn, and hands on the answer. Where
/// there is no box to show, the answer is yes.
void askInBox(const std::string& title, const std::string& question, const std::string& yes,
              std::function<void(bool)> answered);

} // namespace zanderly::sandbox
