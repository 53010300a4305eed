#pragma once

#include "base/Text.h"
#include "gui/atlas/GUITexture.h"
#include "gui/atlas/Graphics.h"

#include <utility>

namespace zanderly::platform {
class Bitmap;
}

namespace zanderly::gui {

class ExternalPictures;
class LoadingManager;

/// Knows in which sheet each picture of the interface lies, and loads a sheet when one of its pictures is asked for.
class GUITextureManager : public virtual Object {
public:
    /// Made with the services of the process and let go of with them (app/GameSetup.cpp). Empty outside.
    static const Ref<GUITextureManager>& current() { return _current; }
    static void setCurrent(Ref<GUITextureManager> value) { _current = std::move(value); }

    /// Web pictures come through the loading queue.
    explicit GUITextureManager(LoadingManager& loading);

    /// Takes the `textures` of the file map, which the renderer's texture library must hold too.
    void loadTextureConfig(const Value& textures);
    void loadRegionsMapFromAMF(const Value& imageMap);
    /// Loads the sheets that are marked to stay, as soon as there is a GPU context.
    void preloadTextures();

    /// Empty if the picture is unknown or has no sheet.
    Ref<GUITexture> getTextureByAssetName(std::string_view name);
    std::optional<Graphics> getGraphicsByAssetName(std::string_view name) const;
    /// Only one that has been made already.
    Ref<GUITexture> getTextureById(std::uint32_t id) const;
    /// The sheets and pictures that are loaded or on their way.
    std::vector<Ref<GUITexture>> loadedTextures() const;
    /// If the id has a texture, that one stands.
    Ref<GUITexture> addCustomTexture(std::uint32_t id, const platform::Bitmap& pixels);

    /// Calls back when the picture is on the GPU; never, if its sheet has not been asked for.
    void registerForUpload(std::string_view name, Object* owner, std::function<void()> callback);
    void unregisterFromUpload(std::string_view name, const Object* owner);

    ExternalPictures& externalPictures() const { return *_externalPictures; }

private:
    friend class GUITexture;

    std::uint32_t sheetOf(std::string_view name) const;
    Ref<GUITexture> findOrLoad(std::uint32_t id);
    void loadPreloadList();
    void disposeTexture(std::uint32_t id);

    std::vector<std::uint32_t> _preloadList;
    text::Map<Graphics> _graphics;
    std::unordered_map<std::uint32_t, Ref<GUITexture>> _textures;
    Ref<ExternalPictures> _externalPictures;

    static inline Ref<GUITextureManager> _current;
};

} // namespace zanderly::gui
