#pragma once

#include "base/Value.h"
#include "vexlin/textures/TextureResource.h"

#include <map>
#include <set>
#include <unordered_map>

namespace zanderly::platform {
class Bitmap;
class VideoSource;
} // namespace zanderly::platform

namespace zanderly::vexlin {

/// The registry of textures by id. It reads their files on demand and again after a context loss, and sends
/// `events::kTexturesRestored` on the device whenever the last requested one is uploaded, has failed or is disposed.
class TextureManager : public virtual Object {
public:
    /// The id of the transparent texture that is always there.
    static constexpr std::uint32_t kFallbackId = 0;

    explicit TextureManager(Device& device);

    /// Registers the fallback texture, once there is a context.
    void init();

    /// Replaces the library by a record of asset descriptors under their ids.
    void loadTexturesConfigFromObject(const Value& library);
    /// Whether the id is registered or has a url in the library.
    bool hasTexture(std::uint32_t id) const;

    /// The resource of the id, whose file is requested at the first call. Throws if the library has no usable url. A
    /// file that turns out missing or damaged is logged, and the resource stays unloaded.
    Ref<TextureResource> loadTexture(std::uint32_t id);
    Ref<TextureResource> loadUncompressedTexture(std::uint32_t id, const std::string& url);
    Ref<TextureResource> loadCompressedTexture(std::uint32_t id, const std::string& url);

    /// Registers a texture in place of any other of that id, and keeps the bitmap for restoring it.
    Ref<TextureResource> createTextureBitmapData(std::uint32_t id, const platform::Bitmap& bitmap);
    /// The same for a video, which is closed when the texture is disposed or replaced.
    Ref<TextureResource> createVideoTexture(std::uint32_t id, platform::VideoSource& stream);

    void disposeTexture(std::uint32_t id);

    /// Milliseconds spent reading texture files so far.
    int loadingTime() const { return _loadingTime; }

    void restoreAfterContextLoss();

private:
    /// How a texture without a file gets its pixels, and lets go of them.
    struct TextureSource {
        std::function<void()> upload;
        std::function<void()> dispose;
    };

    template <class Kind>
    Ref<TextureResource> findOrLoad(std::uint32_t id, const std::string& url);
    Ref<TextureResource> registerWithSource(TextureResource& resource, TextureSource source);
    void disposeSource(std::uint32_t id);

    void loadFile(TextureResource& resource, const std::string& url);
    template <class Kind>
    void requestFile(TextureResource& resource, const std::string& url);
    template <class Kind>
    void onFileRead(TextureResource& resource, Kind& loader);
    void stopWaitingFor(const TextureResource& resource);
    void restore(TextureResource& resource);
    void announceIfRestored();

    Weak<Device> _device;
    std::map<std::uint32_t, Ref<TextureResource>> _resources;
    std::map<std::uint32_t, TextureSource> _sources;
    std::unordered_map<std::uint32_t, std::string> _urls;
    std::set<std::uint32_t> _texturesToUpload;
    int _loadingTime = 0;
};

} // namespace zanderly::vexlin
