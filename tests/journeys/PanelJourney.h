#pragma once

#include "journeys/EconomyJourney.h"
#include "ui/ingame_hud/IngameHud.h"
#include "world/camera/Camera.h"
#include "world/expansions/Expansion.h"
#include "world/expansions/ExpansionManager.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::sample {

/// The sample economy, worked by touch through its panels.
template <class Fixture>
class PanelTouches : public Fixture {
protected:
    using Fixture::Fixture;

    static bool isPanelOpen() { return static_cast<bool>(ui::IngameHud::getCurrentIngameHud()); }

    /// Taps the object, and waits for the camera.
    void touch(std::string_view building) { touchMapAt(this->object(building)->getIngameHudCameraPosition()); }
    void touchSignOf(std::string_view plot) {
        touchMapAt(G::expansions->getExpansion(plot)->getIngameHudCameraPosition());
    }

    /// Taps a control, and waits for what that sets moving.
    void press(const Ref<gui::GUIContainer>& control) {
        this->tap(control);
        this->wait(1s);
    }

    /// Drags the button of that action onto the object in the middle of the panel.
    void dragIn(std::string_view action) {
        this->drag(screen::control(action), ui::IngameHud::getCurrentIngameHud()->position());
        this->wait(1s);
    }

private:
    void touchMapAt(Point point) {
        if (isPanelOpen())
            press(screen::control("close"));
        G::camera->setCenterPosition(point);
        this->frame(2);
        this->tap(world::TransformationUtil::worldToStage(point));
        this->wait(1s);
    }
};

} // namespace zanderly::sample
