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
    /// and so is the file of the key that the server asks for, when it refused the game's.
    void showReconnectDialog(bool showBackdrop, std::function<void()> reconnectChosen,
                             std::string_view wrongAddress = {}, std::string_view serversKeyFile = {});

private:
    void chooseReconnect();

    std::function<void()> _reconnectChosen;
};

} // namespace zanderly::link
