#pragma once

#include "vexlin/Notifier.h"

namespace zanderly::platform {
class GpuTexture;
}

namespace zanderly::vexlin {

class Device;

/// The handle on one GPU texture. It can be held before it has pixels: until `events::kTextureUploaded` it reports the
/// size of the fallback texture and nothing is drawn with it. While the application is inactive no GPU texture is
/// released, so a disposal or a replacing upload waits for the next activation; of several the last one counts.
class TextureResource : public Notifier {
public:
    /// The width and height of the transparent texture of id 0.
    static constexpr int kFallbackSize = 2;

    std::uint32_t id() const { return _id; }
    bool isLoaded() const { return _isLoaded; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool canRepeat() const { return _canRepeat; }

    /// Empty until the first upload begins.
    const Ref<platform::GpuTexture>& texture() const { return _texture; }

    /// Releases the GPU texture, if there is one, and sends `events::kTextureDisposed`.
    virtual void dispose();

protected:
    TextureResource(Device& device, std::uint32_t id, bool canRepeat);

    Device& device() const { return *_device; }

    /// Throws while the texture manager is reading the file.
    void requireNotLoading() const;
    /// Whether `releaseThen` would have to wait.
    bool isReleaseDeferred() const;
    /// Releases the present texture as soon as that is allowed, and then goes on.
    void releaseThen(std::function<void()> next);

    void setSize(int width, int height);
    void setTexture(Ref<platform::GpuTexture> texture) { _texture = std::move(texture); }
    void finishUpload();

private:
    friend class TextureManager;

    void release();
    void resetToFallback();

    Weak<Device> _device;
    std::uint32_t _id;
    Ref<platform::GpuTexture> _texture;
    std::function<void()> _afterRelease;
    bool _isLoaded = false;
    bool _isLoading = false;
    bool _canRepeat;
    int _width = kFallbackSize;
    int _height = kFallbackSize;
};

} // namespace zanderly::vexlin
