/*
 * Builds the backdrop and passes village, layer and sound requests on to their managers. The
 * backdrop waits for its clip: `prepare` starts the loading, and the callback then hangs ground,
 * scenery, grid and waterfall into the world's layers. The grid exists only from then on, and is
 * shown and hidden on request.
 */
#include "world/village/GameManager.h"

#include "link/Content.h"
#include "shell/G.h"
#include "shell/sound/MusicManager.h"
#include "shell/sound/SoundEffectManager.h"
#include "vexlin/materials/Materials.h"
#include "vexlin/scene/Node.h"
#include "world/Clips.h"
#include "world/WorldLayers.h"
#include "world/village/EditorManager.h"

namespace zanderly::world {
namespace {

constexpr std::string_view kSurrounds[] = {"zd_background_NW", "zd_background_N", "zd_background_NE",
                                           "zd_background_SW", "zd_background_S", "zd_background_SE"};
constexpr Point kWaterfallAt{-150, 2680};
constexpr std::uint32_t kEndless = 0;

vexlin::Node& layer(WorldLayers::Layer which) {
    return WorldLayers::installed().worldLayer(which);
}

} // namespace

void GameManager::prepare() {
    _backgroundClip = loopingClip("zd_mobile_background");
    // The rest of the set-up waits for the clip's data, so nothing here may count on the backdrop
    // once this method returns.
    _backgroundClip->callAfterLoad(this, &GameManager::onBgClipDataLoaded);
}

void GameManager::onBgClipDataLoaded() {
    const Ref<vexlin::Node> background = addNode(layer(WorldLayers::Layer::Background), *loopingClip("ground"));
    background->addRenderable(*_backgroundClip);
    _backgroundFx = startClipEffects(*background, *_backgroundClip);

    const Ref<vexlin::Node> surrounds = make<vexlin::Node>();
    for (const std::string_view name : kSurrounds)
        surrounds->addRenderable(*loopingClip(name));
    // The scenery and the waterfall hang below the ground's node, so they follow it.
    background->addChild(*surrounds);
    createGrid();

    const Ref<vexlin::Node> waterfall = make<vexlin::Node>();
    waterfall->setPosition(kWaterfallAt);
    G::sndEffectMgr->addEffect(*waterfall, "waterfall", kEndless);
    background->addChild(*waterfall);
}

void GameManager::createGrid() {
    _gridNode = addNode(layer(WorldLayers::Layer::Grid), *loopingClip("tile_border"));
    // Stays hidden until `setGridVisibility` asks for it.
    _gridNode->setVisible(false);
    // `G::editorMgr` must exist by the time the clip has loaded. Only an editor's grid gets the
    // second clip.
    if (G::editorMgr->isEditor())
        _gridNode->addRenderable(
            *loopingClip("tile_expansion", "1", make<vexlin::MaterialTexSubConst>(0, 0.6, 0.6, 0)));
}

void GameManager::setGridVisibility(bool visible) {
    // Before the backdrop has loaded there is no grid, and the call has no effect.
    if (_gridNode)
        _gridNode->setVisible(visible);
}

void GameManager::addProgressBarToLayer(vexlin::Node& bar) const {
    // Any parent counts, not just this layer, so a bar that hangs elsewhere stays there.
    if (!bar.parent())
        layer(WorldLayers::Layer::IngameGui).addChild(bar);
}

void GameManager::removeProgressBarFromLayer(vexlin::Node& bar) const {
    bar.detachFromParent();
}

void GameManager::initGame(RawVillage village) {
    G::village->createVillage(std::move(village));
}

void GameManager::destroyVillage() {
    // The village goes first and the layers are reset after it. The layer that holds the progress
    // bars is cleared in a step of its own.
    G::village->destroyVillage();
    WorldLayers::installed().reset();
    WorldLayers::installed().clearIngameGuiLayer();
}

void GameManager::resetLayers() {
    WorldLayers::installed().resetLayers();
}

std::string GameManager::getVillageName() const {
    const Value name = G::playerState["village_name"];
    // The stored word "village" stands for an unnamed village and is replaced by the content's
    // default name; other text is shown as stored.
    return name == "village" ? G::cnt->getLockit(G::cnt->getParameter("default_village_name")) : name.textOr();
}

void GameManager::onActivate() {
    G::sndEffectMgr->onActivate();
    shell::MusicManager::current()->onActivate();
}

void GameManager::onDeactivate() {
    G::sndEffectMgr->onDeactivate();
    shell::MusicManager::current()->onDeactivate();
}

} // namespace zanderly::world
