#pragma once

#include "base/Text.h"
#include "gui/atlas/Graphics.h"
#include "gui/images/GUIAssets.h"

namespace zanderly::platform {
class QueuedLoader;
}

namespace zanderly::gui {

class ImageLoadingThrobber;
class LoadingManager;

/// The pictures that are not in the atlas: those from the web and those made at run time, with the images that wait
/// for them.
class ExternalPictures : public virtual Object {
public:
    /// Web addresses come from other players, so what they may deliver is bounded.
    static constexpr int kLongestWebSide = 2048;
    static constexpr std::size_t kMostWebBytes = std::size_t{8} << 20;

    explicit ExternalPictures(LoadingManager& loading);

    void show(const std::string& name, GUIImage& image, const GUIAssets::Producer& producer, ImageOptions options);
    void showFromWeb(const std::string& url, GUIImage& image, ImageOptions options);
    void forgetRequests() { _waiting.clear(); }

private:
    struct Request {
        /// An image that has been given another picture since has lost its throbber.
        bool isWanted() const;

        Weak<GUIImage> image;
        Weak<ImageLoadingThrobber> throbber;
        ImageOptions options;
    };

    void download(const std::string& url);
    void onDownloaded(platform::QueuedLoader& loader);
    void onArrival(const std::string& name, const platform::Bitmap& pixels);
    static void setUp(const Request& request, GUITexture& texture, const Graphics& graphics);

    /// Its owner starts and stops the queue.
    Weak<LoadingManager> _loading;
    text::Map<std::vector<Request>> _waiting;
    text::Map<Graphics> _entries;
    /// Addresses that gave no usable picture. Like a failed download, they are not tried again.
    text::Set _refused;
};

} // namespace zanderly::gui
