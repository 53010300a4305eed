#pragma once

#include "ui/ingame_hud/IngameHudComponent.h"

namespace zanderly::ui {

/// Chooses the components that a panel shows, and highlights its target.
class IngameHudLayout : public gui::GUIContainer {
public:
    explicit IngameHudLayout(script::IHUDDescriptor& descriptor);

    /// In the order in which they are drawn, and asked about touches.
    const std::vector<Ref<IngameHudComponent>>& getComponents() const { return _components; }

    void dispose() override;

private:
    void chooseHoneycombComponents(script::IHUDDescriptor& descriptor);

    std::vector<Ref<IngameHudComponent>> _components;
};

} // namespace zanderly::ui
