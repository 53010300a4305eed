#pragma once

#include "ui/hud/HudElement.h"

namespace zanderly::ui {

/// While the player visits another village: its owner's picture with their badge, level and name.
class HudFriendAvatar final : public HudElement {
public:
    void cleanBeforeReload() override;
    void dispose() override;

protected:
    void setupGraphics() override {}
    /// Rebuilt at every update, so that each visit shows its own host.
    void update() override;

private:
    void removeWidgets();

    Ref<gui::GUIContainer> _widgets;
};

} // namespace zanderly::ui
