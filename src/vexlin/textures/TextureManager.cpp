/*
 * Keeps textures by id and fills them from files, bitmaps or videos. `loadTexture` picks the kind
 * by the url, `findOrLoad` registers the resource and `requestFile` reads its file; `onFileRead`
 * then hands the content to the `upload` overload for that loader. Textures with a bitmap or video
 * go through `registerWithSource`, which keeps a closure that can upload them again.
 * `_texturesToUpload` holds the ids still awaited, and `events::kTexturesRestored` goes out when
 * it runs empty. `restoreAfterContextLoss` takes the registered textures through the same steps
 * again.
 */
#include "vexlin/textures/TextureManager.h"

#include "base/Errors.h"
#include "platform/gpu/TextureContainer.h"
#include "platform/gpu/VideoSource.h"
#include "platform/image/Bitmap.h"
#include "vexlin/Device.h"
#include "vexlin/Log.h"
#include "vexlin/loaders/LoaderManager.h"
#include "vexlin/textures/AssetProfile.h"
#include "vexlin/textures/CompressedTextureResource.h"
#include "vexlin/textures/UncompressedTextureResource.h"
#include "vexlin/textures/VideoTextureResource.h"

namespace zanderly::vexlin {
namespace {

constexpr std::string_view kBitmapExtension = ".png";

// The unchecked cast relies on `loadFile`, which reads compressed resources with a `BinaryLoader`
// and uncompressed ones with this loader.
void upload(TextureResource& resource, const BitmapLoader& file) {
    static_cast<UncompressedTextureResource&>(resource).loadFromBitmapData(file.getBitmapData());
}

void upload(TextureResource& resource, const BinaryLoader& file) {
    static_cast<CompressedTextureResource&>(resource).loadFromByteArray(file.getByteArray());
}

} // namespace

TextureManager::TextureManager(Device& device) : _device(device) {}

void TextureManager::init() {
    constexpr int kSide = TextureResource::kFallbackSize;
    if (!_resources.contains(kFallbackId))
        createTextureBitmapData(kFallbackId, platform::Bitmap(kSide, kSide));
}

void TextureManager::loadTexturesConfigFromObject(const Value& library) {
    _urls.clear();
    for (const auto [id, descriptor] : library.fields()) {
        if (std::optional<std::string> url = _device->assetsProfile().getUrl(descriptor))
            _urls[id.toUint32()] = std::move(*url);
    }
}

bool TextureManager::hasTexture(std::uint32_t id) const {
    return _resources.contains(id) || _urls.contains(id);
}

Ref<TextureResource> TextureManager::loadTexture(std::uint32_t id) {
    if (const auto registered = _resources.find(id); registered != _resources.end())
        return registered->second;
    const auto url = _urls.find(id);
    if (url == _urls.end())
        throw std::runtime_error(text::format("Missing config for texture '{}'", id));
    // The extension may stand anywhere in the url, so "a.png?v=2" counts as a bitmap too. A url
    // with neither extension ends in the exception below.
    if (text::contains(url->second, kBitmapExtension))
        return loadUncompressedTexture(id, url->second);
    if (text::contains(url->second, platform::TextureContainer::kExtension))
        return loadCompressedTexture(id, url->second);
    throw std::runtime_error(text::format("Missing url in config for texture '{}'", id));
}

Ref<TextureResource> TextureManager::loadUncompressedTexture(std::uint32_t id, const std::string& url) {
    return findOrLoad<UncompressedTextureResource>(id, url);
}

Ref<TextureResource> TextureManager::loadCompressedTexture(std::uint32_t id, const std::string& url) {
    return findOrLoad<CompressedTextureResource>(id, url);
}

// A registered resource is returned as it is, whatever its kind and url. A new one enters the map
// before its file is requested, because `stopWaitingFor` ignores a resource that is not
// registered.
template <class Kind>
Ref<TextureResource> TextureManager::findOrLoad(std::uint32_t id, const std::string& url) {
    Ref<TextureResource>& resource = _resources[id];
    if (!resource) {
        resource = make<Kind>(*_device, id);
        loadFile(*resource, url);
    }
    return resource;
}

Ref<TextureResource> TextureManager::createTextureBitmapData(std::uint32_t id, const platform::Bitmap& bitmap) {
    const auto resource = make<UncompressedTextureResource>(*_device, id);
    return registerWithSource(*resource, {.upload = [resource, bitmap] { resource->loadFromBitmapData(bitmap); }});
}

Ref<TextureResource> TextureManager::createVideoTexture(std::uint32_t id, platform::VideoSource& stream) {
    const auto resource = make<VideoTextureResource>(*_device, id);
    const Ref<platform::VideoSource> video = stream;
    return registerWithSource(*resource, {.upload = [resource, video] { resource->loadFromStream(*video); },
                                          .dispose = [video] { video->close(); }});
}

Ref<TextureResource> TextureManager::registerWithSource(TextureResource& resource, TextureSource source) {
    const std::uint32_t id = resource.id();
    disposeSource(id);
    _resources[id] = resource;
    source.upload();
    _sources[id] = std::move(source);
    // A former resource of this id may still be waiting for its file. The new one needs none, so
    // the id comes off the list.
    stopWaitingFor(resource);
    return resource;
}

void TextureManager::disposeTexture(std::uint32_t id) {
    if (const auto registered = _resources.extract(id))
        registered.mapped()->dispose();
    disposeSource(id);
    // A listener of the disposal may have registered the id again, and then the waiting entry
    // belongs to the new resource. Otherwise it must go here, since `onFileRead` drops the file of
    // a disposed resource without touching the list.
    if (!_resources.contains(id) && _texturesToUpload.erase(id) > 0)
        announceIfRestored();
}

void TextureManager::disposeSource(std::uint32_t id) {
    const auto source = _sources.extract(id);
    if (source && source.mapped().dispose)
        source.mapped().dispose();
}

void TextureManager::loadFile(TextureResource& resource, const std::string& url) {
    if (dynamic_cast<CompressedTextureResource*>(&resource))
        requestFile<BinaryLoader>(resource, url);
    else
        requestFile<BitmapLoader>(resource, url);
}

template <class Kind>
void TextureManager::requestFile(TextureResource& resource, const std::string& url) {
    _device->loaderMgr().request<Kind>(
        url, this, [this, waiting = Ref<TextureResource>(resource)](Kind& file) { onFileRead(*waiting, file); });
    resource._isLoading = true;
    _texturesToUpload.insert(resource.id());
}

template <class Kind>
void TextureManager::onFileRead(TextureResource& resource, Kind& loader) {
    // The flag has to be down before the upload, because `loadFromBitmapData` throws while it is
    // up.
    if (!std::exchange(resource._isLoading, false))
        return; // Disposed meanwhile.
    if (!loader.isCompleted())
        return stopWaitingFor(resource);

    _loadingTime += loader.loadingTime();
    // Added before the upload, because a bitmap can report its upload within that call. One that
    // waits for activation reports later, and the id stays on the list until then.
    resource.addSingleTimeListener(events::kTextureUploaded, this, [this, &resource] { stopWaitingFor(resource); });
    try {
        upload(resource, loader);
    } catch (const DecodeError& error) {
        Log::problem(text::format("TextureManager: Texture '{}' in {}: {}", resource.id(), loader.url(), error.what()));
        stopWaitingFor(resource);
    }
}

void TextureManager::stopWaitingFor(const TextureResource& resource) {
    // If id 7 is replaced by a bitmap while its file is being read, the late file belongs to a
    // resource that is no longer registered and changes nothing here.
    const auto registered = _resources.find(resource.id());
    const bool isCurrent = registered != _resources.end() && registered->second == &resource;
    if (isCurrent && _texturesToUpload.erase(resource.id()) > 0)
        announceIfRestored();
}

void TextureManager::announceIfRestored() {
    if (_texturesToUpload.empty())
        _device->dispatch(events::kTexturesRestored);
}

void TextureManager::restoreAfterContextLoss() {
    _texturesToUpload.clear();
    // All flags fall before the first upload, so its listeners see the other textures as unloaded.
    for (const auto& [id, resource] : _resources)
        resource->_isLoaded = false;

    // A copy, since listeners of the uploads may load and dispose textures.
    for (const auto& [id, resource] : std::map(_resources)) {
        if (_resources.contains(id))
            restore(*resource);
    }
    // With no file to wait for, nothing else would send the event. It is posted for a later turn,
    // where the list is checked again.
    if (_texturesToUpload.empty())
        platform::loop().post(this, &TextureManager::announceIfRestored);
}

void TextureManager::restore(TextureResource& resource) {
    const std::uint32_t id = resource.id();
    if (resource._isLoading) {
        _texturesToUpload.insert(id); // Its request has outlived the loss.
    } else if (const auto source = _sources.find(id); source != _sources.end()) {
        Log::print(text::format("TextureManager: Restoring texture '{}' from preserved source", id));
        source->second.upload();
    } else if (const auto url = _urls.find(id); url != _urls.end()) {
        Log::print(text::format("TextureManager: Restoring texture '{}'", id));
        // Lets go of the lost texture without `events::kTextureDisposed`. With no texture left,
        // the coming upload need not wait for activation either.
        resource.resetToFallback();
        loadFile(resource, url->second);
    } else {
        // There is nothing to fill it from. Once it is erased, `loadTexture` throws for the id
        // instead of returning a texture that stays empty.
        _resources.erase(id);
    }
}

} // namespace zanderly::vexlin
