#include "app/EngineLibraries.h"

#include "base/Errors.h"
#include "gui/atlas/GUITextureManager.h"
#include "shell/G.h"
#include "shell/ObjectUtil.h"
#include "shell/logging/Logger.h"
#include "vexlin/Device.h"
#include "vexlin/Events.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/fonts/FontManager.h"
#include "vexlin/loaders/BatchedLoader.h"
#include "vexlin/loaders/LoaderManager.h"
#include "vexlin/textures/AssetProfile.h"
#include "vexlin/textures/TextureManager.h"

#include <algorithm>

namespace zanderly::app {

using namespace shell;
namespace {

constexpr const char* kLibraries[] = {"texturesLibrary", "notepadTexturesLibrary", "fontsTexturesLibrary",
                                      "clipLibrary",     "notepadClipLibrary",     "fontsLibrary"};
constexpr const char* kFileMap = "popupsConfigLoader";
constexpr const char* kImageMap = "popupsDescriptionLoader";

} // namespace

void EngineLibraries::constructed() {
    Object::constructed();
    vexlin::LoaderManager& loaders = G::device->loaderMgr();
    std::vector<Ref<vexlin::Loader>> files;
    for (const char* name : kLibraries)
        files.push_back(loaders.createTextLoader(name, text::format("our_assets/config/{}.cfg", name), true));
    files.push_back(loaders.createBinaryLoader(kFileMap, "popups_assets/file_map.amf", true));
    files.push_back(loaders.createBinaryLoader(kImageMap, "popups_assets/image_map.amf", true));

    _batch = loaders.startBatchedLoader("requiredFilesLoader", {this, [this] { handleLoaded(); }});
    _batch->addListener(vexlin::events::kError, this, [this] { failed.dispatch("a library of its art is missing"); });
    _batch->addChildren(files);
    _batch->load();
}

void EngineLibraries::handleLoaded() {
    Logger::warn("Engine cfg files loaded.");
    try {
        install();
    } catch (const DecodeError& error) {
        return failed.dispatch(error.what());
    }
    installed.dispatch();
}

Value EngineLibraries::takeJson(std::string_view name) const {
    const Ref<vexlin::TextLoader> file = _batch->getTextChild(name);
    Value library = file->getJSON();
    file->unload();
    return library;
}

Value EngineLibraries::takeAmf(std::string_view name) const {
    const Ref<vexlin::BinaryLoader> file = _batch->getBinaryChild(name);
    Value map = file->getAMF3();
    file->unload();
    return map;
}

void EngineLibraries::install() {
    const Value textureLibrary = takeJson("texturesLibrary");
    const Value fileMap = takeAmf(kFileMap);
    vexlin::Device& device = *G::device;
    if (device.assetsProfile().getProfile() == vexlin::AssetProfile::kUndecided) {
        const Value stats = ObjectUtil::merge({textureLibrary["stats"]});
        mergeStats(stats, fileMap["stats"]);
        device.assetsProfile().fromTexturesStats(stats);
    }

    Logger::warn("Initializing engine resources.");
    device.textureMgr().loadTexturesConfigFromObject(
        ObjectUtil::merge({textureLibrary["textures"], takeJson("notepadTexturesLibrary"),
                           takeJson("fontsTexturesLibrary"), fileMap["textures"]}));
    device.clipDataMgr().loadClipDataConfigFromObject(
        ObjectUtil::merge({takeJson("clipLibrary"), takeJson("notepadClipLibrary")}));
    device.fontMgr().loadFontsConfigFromObject(takeJson("fontsLibrary"));

    Logger::warn("Initializing popup resources.");
    gui::GUITextureManager::current()->loadTextureConfig(fileMap["textures"]);
    gui::GUITextureManager::current()->loadRegionsMapFromAMF(takeAmf(kImageMap));
}

void EngineLibraries::mergeStats(const Value& stats, const Value& guiStats) {
    if (guiStats["scales"].isNullish())
        return;
    std::vector<Value> scales = stats["scales"].items().toVector();
    for (const Value scale : guiStats["scales"].items())
        if (std::ranges::find(scales, scale) == scales.end())
            scales.push_back(scale);
    std::ranges::stable_sort(scales, {}, &Value::toText);
    stats.set("scales", Value::listOf(std::move(scales)));

    const Value preferences = ObjectUtil::merge({stats["preferences"]});
    for (const auto [name, megabytes] : guiStats["preferences"].fields())
        preferences.set(name, preferences[name].orElse(0).toNumber() + megabytes.toNumber());
    stats.set("preferences", preferences);
}

} // namespace zanderly::app
