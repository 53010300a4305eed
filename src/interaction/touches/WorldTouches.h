#pragma once

#include "shell/input/TouchWorld.h"

namespace zanderly::interaction {

/// The player's gestures carried out on the village as the registry holds it at the time: its camera, its map, its
/// hero and what is being placed.
class WorldTouches final : public shell::TouchWorld {
public:
    bool interfaceAt(Point pointer) const override;
    double zoom() const override;
    void setZoom(double zoom) override;
    void pan(Point step) override;
    bool panLocked() const override;
    bool inFullscreen() const override;
    bool carriesObject() override;
    void stopEditWait() override;
    bool takeOnInterface(const platform::TouchEvent& touch) override;
    bool takeOnObjects(const platform::TouchEvent& touch) override;
    bool tapTile(const platform::TouchEvent& tap) override;
    bool tapMap(const platform::TouchEvent& tap) override;
    void showGrid(bool visible) override;

private:
    static bool hasVillage();
};

} // namespace zanderly::interaction
