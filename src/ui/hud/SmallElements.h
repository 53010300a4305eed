#pragma once

#include "ui/hud/HudElement.h"

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::ui {

class ShowHeroElement;

/// Darkens the screen's edges a little.
class HudBlend final : public HudElement {
    void setupGraphics() override;
    void fitToScreen();

    Ref<gui::GUIImage> _vignette;
};

/// The sign that ends a visit.
class HudGoHome final : public HudElement {
    void setupGraphics() override;
};

/// The button that opens the gifts shop, which the shop's entry puts on the HUD.
class HudGift final : public HudElement {
    void setupGraphics() override;
};

/// The gear that opens the settings, which their entry puts on the HUD; made in the settings' own source.
class HudSettings final : public HudElement {
    void setupGraphics() override;
};

/// Holds the button that counts and finds the heroes.
class HudActions final : public HudElement {
public:
    void cleanBeforeReload() override;
    void reinitAfterReload() override;

private:
    void setupGraphics() override;

    Ref<ShowHeroElement> _showHero;
};

} // namespace zanderly::ui
