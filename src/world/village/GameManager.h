#pragma once

#include "world/village/VillageManager.h"

namespace zanderly::vexlin {
class Clip;
class Node;
} // namespace zanderly::vexlin

namespace zanderly::world {

/// The game's way to build and destroy a village, and the owner of what lies behind every one: the ground, the scenery
/// around the map, the waterfall's sound and the grid of the move mode.
class GameManager : public virtual Object {
public:
    /// Makes the backdrop, once for the process, as soon as its clip has loaded.
    void prepare();
    void setGridVisibility(bool visible);

    /// For bars that stand in the world. Each does nothing if the bar is there already, or gone.
    void addProgressBarToLayer(vexlin::Node& bar) const;
    void removeProgressBarFromLayer(vexlin::Node& bar) const;

    void initGame(RawVillage village);
    void destroyVillage();
    void resetLayers();
    std::string getVillageName() const;

    // Sound pauses while the application is in the background.
    void onActivate();
    void onDeactivate();

private:
    void onBgClipDataLoaded();
    void createGrid();

    Ref<vexlin::Clip> _backgroundClip;
    Ref<Object> _backgroundFx;
    Ref<vexlin::Node> _gridNode;
};

} // namespace zanderly::world
