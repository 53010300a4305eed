#pragma once

#include "gui/GUIContainer.h"
#include "gui/MobileUIScale.h"
#include "platform/Stage.h"
#include "shell/G.h"
#include "views/Layers.h"

namespace zanderly {

/// An empty screen over the HUD of a running game, with its origin in the middle, for trying widgets on.
class WidgetBoard final : public gui::GUIContainer {
public:
    WidgetBoard() {
        setPosition({platform::stage().width() / 2.0, platform::stage().height() / 2.0});
        setScale(G::uiScale->scale());
        G::layers->guiLayer->addChild(node());
    }

    /// A point of the board on the stage.
    Point onStage(Point local) const { return position() + local * scaleX(); }
};

} // namespace zanderly
