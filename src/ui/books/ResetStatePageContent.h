#pragma once

#include "ui/books/Page.h"

namespace zanderly::ui {

/// An editor's page with one button that asks the server to delete the player's state, so that the next login
/// starts a new player.
class ResetStatePageContent final : public PageContent {
public:
    void open(int alignment) override;

    /// Asks the player first where the device can show a dialog box.
    static void resetState();
};

} // namespace zanderly::ui
