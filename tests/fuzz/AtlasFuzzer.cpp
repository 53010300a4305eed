#include "base/Amf3.h"
#include "fuzz/FuzzedGame.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/images/GUIAssets.h"
#include "platform/Folder.h"
#include "platform/Loop.h"
#include "shell/G.h"
#include "views/Layers.h"

using namespace zanderly;

namespace {

constexpr std::string_view kPackagedMap = "popups_assets/image_map.amf";
constexpr std::string_view kImagesFolder = "images/";
constexpr int kMostImages = 64;
constexpr int kFramesShown = 2;

/// Shows the pictures of a map in the running game, over its own screens, for a few frames.
void showPictures(const Value& map) {
    const auto board = make<gui::GUIContainer>();
    G::layers->guiLayer->addChild(board->node());
    platform::loop().runTurn([&] {
        int shown = 0;
        for (const auto [name, entry] : map.fields()) {
            if (shown++ == kMostImages)
                break;
            if (const std::string_view path = name.text(); path.starts_with(kImagesFolder))
                board->addChild(*gui::GUIAssets::getImage(path.substr(kImagesFolder.size())));
        }
        // One that the game shows itself, and the placeholder for those missing.
        board->addChild(*gui::GUIAssets::getAsset("button_green"));
    });
    FuzzedGame::instance().platform.frame(kFramesShown);
    board->dispose();
    G::layers->guiLayer->removeChild(board->node());
}

} // namespace

// Each input is an image map, the atlas that tells in which sheet and where each picture of the interface lies.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    static const Value original = amf3::decode(platform::package().read(kPackagedMap));
    Value map;
    try {
        map = amf3::decode({data, size});
    } catch (const DecodeError&) {
        return 0;
    }
    fuzzed.awaitVillage();
    platform::loop().runTurn([&] { gui::GUITextureManager::current()->loadRegionsMapFromAMF(map); });
    showPictures(map);
    gui::GUITextureManager::current()->loadRegionsMapFromAMF(original);
    fuzzed.awaitVillage();
    return 0;
}
