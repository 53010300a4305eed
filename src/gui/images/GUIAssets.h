#pragma once

#include "gui/images/GUIImage.h"

#include <functional>

namespace zanderly::platform {
class Bitmap;
}

namespace zanderly::gui {

/// How a picture is put into an image.
struct ImageOptions {
    /// An atlas picture that has an offset is never centred.
    bool center = false;
    /// Without it the image does not fade.
    bool allowAlpha = false;
    /// Called once the picture is on the GPU, unless it is missing or the image has been disposed by then.
    std::function<void()> onReady;
};

inline const ImageOptions kCentered{.center = true};
inline const ImageOptions kWithAlpha{.allowAlpha = true};

/// Turns the names of pictures into images. An asset is named below "images/popups/", an image below "images/" with or
/// without its file extension. A name that the atlas lacks shows a placeholder and logs a warning.
namespace GUIAssets {

/// Makes the pixels of a name and hands them over, at once or later. It may be asked again meanwhile.
using Producer = std::function<void(const std::string& name, std::function<void(const platform::Bitmap&)> deliver)>;

bool hasImage(std::string_view name);

Ref<GUIImage> getAsset(std::string_view name, ImageOptions options = {});
Ref<GUIImage> getImage(std::string_view name, ImageOptions options = {});
void loadAssetToRenderer(GUIImage& image, std::string_view name, ImageOptions options = {});
void loadImageToRenderer(GUIImage& image, std::string_view name, ImageOptions options = {});
/// As `loadImageToRenderer`, but the name may be a web address.
void drawImage(GUIImage& image, std::string_view name, ImageOptions options = {});

/// Shows a picture that is made at run time, and kept under its name for as long as some image shows it.
void setExternalBitmapData(const std::string& name, GUIImage& image, const Producer& producer,
                           ImageOptions options = {});

/// Calls back when an image's sheet is on the GPU; never, if that sheet has not been asked for.
void registerForUpload(std::string_view name, Object* owner, std::function<void()> callback);
/// Withdraws the owner's callbacks that wait for that sheet.
void unregisterFromUpload(std::string_view name, const Object* owner);

/// Forgets the requests that wait for a picture made at run time.
void reset();

} // namespace GUIAssets
} // namespace zanderly::gui
