/*
 * Resolves a picture's name to its sheet and the sheet's id to a shared texture, which is loaded
 * on first request and reused afterwards. The region map has to be filled before lookups by name
 * find anything, and the preload list before preloading starts. Textures remove themselves from
 * the table here when their last user leaves.
 */
#include "gui/atlas/GUITextureManager.h"

#include "gui/ToolkitContext.h"
#include "gui/images/ExternalPictures.h"
#include "platform/OperatingSystem.h"
#include "vexlin/Device.h"
#include "vexlin/textures/TextureManager.h"

namespace zanderly::gui {

GUITextureManager::GUITextureManager(LoadingManager& loading) : _externalPictures(make<ExternalPictures>(loading)) {}

// Only notes the ids of sheets marked for preloading; nothing is loaded until `preloadTextures`.
void GUITextureManager::loadTextureConfig(const Value& textures) {
    for (const auto [id, sheet] : textures.fields()) {
        if (sheet["preload"].truthy())
            _preloadList.push_back(id.toUint32());
    }
}

void GUITextureManager::loadRegionsMapFromAMF(const Value& imageMap) {
    // A new map replaces the old one entirely, so names missing from it become unknown.
    _graphics.clear();
    _graphics.reserve(imageMap.size());
    for (const auto [name, entry] : imageMap.fields())
        _graphics.insert_or_assign(name.toText(), Graphics::fromEntry(entry));
}

void GUITextureManager::preloadTextures() {
    if (ToolkitContext::installed()->device().isContextValid())
        loadPreloadList();
    else
        ToolkitContext::installed()->device().addSingleTimeListener(vexlin::events::kContextCreated, this,
                                                                    &GUITextureManager::loadPreloadList);
}

void GUITextureManager::loadPreloadList() {
    // The list is taken out before loading, so a second run does not go through the same sheets
    // again. Marking them as kept exempts them from being freed when their users leave.
    for (const std::uint32_t id : std::exchange(_preloadList, {}))
        findOrLoad(id)->keepForever();
}

Ref<GUITexture> GUITextureManager::getTextureByAssetName(std::string_view name) {
    const std::uint32_t sheet = sheetOf(name);
    return sheet == 0 ? nullptr : findOrLoad(sheet);
}

std::optional<Graphics> GUITextureManager::getGraphicsByAssetName(std::string_view name) const {
    const auto found = _graphics.find(name);
    return found == _graphics.end() ? std::nullopt : std::optional(found->second);
}

Ref<GUITexture> GUITextureManager::getTextureById(std::uint32_t id) const {
    const auto found = _textures.find(id);
    return found == _textures.end() ? nullptr : found->second;
}

// The result is a copy holding its own references, so textures may leave the table while the
// caller walks through it.
std::vector<Ref<GUITexture>> GUITextureManager::loadedTextures() const {
    std::vector<Ref<GUITexture>> loaded;
    loaded.reserve(_textures.size());
    for (const auto& [id, texture] : _textures)
        loaded.push_back(texture);
    return loaded;
}

Ref<GUITexture> GUITextureManager::addCustomTexture(std::uint32_t id, const platform::Bitmap& pixels) {
    platform::trace(text::format("adding custom texture with id {}", id));
    // With an existing id the given pixels are ignored, so changed pixels need a new id or the old
    // texture freed first.
    if (Ref<GUITexture> existing = getTextureById(id))
        return existing;
    return _textures[id] = make<GUITexture>(
               *this, *ToolkitContext::installed()->device().textureMgr().createTextureBitmapData(id, pixels));
}

void GUITextureManager::registerForUpload(std::string_view name, Object* owner, std::function<void()> callback) {
    // Looks up without loading, so registering interest in a picture does not itself bring in its
    // sheet.
    if (const Ref<GUITexture> texture = getTextureById(sheetOf(name)))
        texture->callWhenTextureReady(owner, std::move(callback));
}

void GUITextureManager::unregisterFromUpload(std::string_view name, const Object* owner) {
    if (const Ref<GUITexture> texture = getTextureById(sheetOf(name)))
        texture->unregister(owner);
}

std::uint32_t GUITextureManager::sheetOf(std::string_view name) const {
    const auto found = _graphics.find(name);
    // Sheet 0 stands for "none", both for an unknown name and for an entry that carries no sheet.
    return found == _graphics.end() ? 0 : found->second.spritesheet;
}

Ref<GUITexture> GUITextureManager::findOrLoad(std::uint32_t id) {
    if (Ref<GUITexture> existing = getTextureById(id))
        return existing;
    return _textures[id] = make<GUITexture>(*this, *ToolkitContext::installed()->device().textureMgr().loadTexture(id));
}

void GUITextureManager::disposeTexture(std::uint32_t id) {
    ToolkitContext::installed()->device().textureMgr().disposeTexture(id);
    // This may drop the last reference to the texture that is calling, so it comes last. A later
    // request for the id then loads the sheet afresh.
    _textures.erase(id);
}

} // namespace zanderly::gui
