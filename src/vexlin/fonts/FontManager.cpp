/*
 * Hands out one shared font per name and fills it when its file arrives. The library maps names to
 * URLs; the first request for a name creates an empty font, stores it and asks the loader for the
 * file, whose callback parses the JSON into that same font.
 */
#include "vexlin/fonts/FontManager.h"

#include "base/Errors.h"
#include "vexlin/Device.h"
#include "vexlin/Log.h"
#include "vexlin/fonts/BitmapFont.h"
#include "vexlin/loaders/LoaderManager.h"
#include "vexlin/textures/AssetProfile.h"

namespace zanderly::vexlin {
namespace {

// A load that did not complete leaves the font empty and unloaded, but still in the manager's map.
void fill(BitmapFont& font, const TextLoader& file) {
    if (!file.isCompleted())
        return;
    Value object;
    try {
        object = file.getJSON();
    } catch (const DecodeError& error) {
        return Log::problem(text::format("FontManager: {}: {}", file.url(), error.what()));
    }
    font.fromObject(object);
}

} // namespace

FontManager::FontManager(Device& device) : _device(device) {}

void FontManager::loadFontsConfigFromObject(const Value& library) {
    _fontsConfig.clear();
    // A descriptor without a URL is kept as an empty string, which `createFont` treats like an
    // unknown name.
    for (const auto [name, descriptor] : library.fields())
        _fontsConfig[name.toText()] = _device->assetsProfile().getUrl(descriptor).value_or("");
}

Ref<Font> FontManager::getFont(std::string_view name) {
    const auto known = _fontByName.find(name);
    Ref<Font> font = known != _fontByName.end() ? known->second : createFont(name);
    // Done for known fonts too, so that one whose atlas was registered anew moves over to it. On a
    // font whose file is still to come it does nothing.
    font->requestTexture();
    return font;
}

Ref<Font> FontManager::createFont(std::string_view name) {
    const auto url = _fontsConfig.find(name);
    if (url == _fontsConfig.end() || url->second.empty())
        throw std::runtime_error(text::format("No font config for name '{}'.", name));
    const auto font = make<BitmapFont>(*_device);
    // Stored before the file is there, so later requests share this font and start no second load.
    // The callback holds a reference of its own.
    _fontByName.emplace(name, font);
    _device->loaderMgr().request<TextLoader>(url->second, this, [font](TextLoader& file) { fill(*font, file); });
    return font;
}

} // namespace zanderly::vexlin
