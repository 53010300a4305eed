#pragma once

#include "base/Object.h"

#include <functional>
#include <string_view>

namespace zanderly::link {

/// What the player sees while the connection is lost: the reconnect dialog, and the backdrop that covers the game.
class ReloadView : public virtual Object {
public:
    void showReloadImage();
    void hideReloadImage();

    /// Calls back when the player chooses to reconnect, or at once on a device that cannot ask. The callback of an
    /// earlier dialog is forgotten. A wrong address, where no server can ever answer, is named in place of a break,
    /// and so is the file of the key that the server asks for, when it refused the game's. Once the player has tried
    /// again, the dialog says how often. The box of a wrong address or key also offers to leave the game, which Escape
    /// and closing the box choose, as the back key leaves everywhere else.
    void showReconnectDialog(bool showBackdrop, std::function<void()> reconnectChosen,
                             std::string_view wrongAddress = {}, std::string_view serversKeyFile = {});
    /// The server has answered: the next dialog is a first one again.
    void reconnected() { _tries = 0; }

private:
    void chooseReconnect();

    std::function<void()> _reconnectChosen;
    /// How often the player has chosen to try again since the server last answered.
    int _tries = 0;
};

} // namespace zanderly::link
