/*
 * Resolves picture names to atlas entries and puts the result into images. Both name families end
 * in `fill`, which tries the atlas, falls back to the placeholder and reports the missing name.
 * Web addresses and pictures made at run time bypass the atlas and go to the external pictures.
 * Nothing is kept here; the state lies with the current texture manager.
 */
#include "gui/images/GUIAssets.h"

#include "gui/ToolkitContext.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/images/ExternalPictures.h"
#include "gui/images/ImageLoadingThrobber.h"
#include "platform/OperatingSystem.h"
#include "vexlin/Device.h"
#include "vexlin/textures/TextureManager.h"

#include <cmath>

namespace zanderly::gui::GUIAssets {
namespace {

constexpr std::string_view kPlaceholder = "gui_icon_flat_cancel";

std::string assetName(std::string_view name) {
    return std::string("images/popups/").append(name);
}

// "shop/coin.png" and "shop/coin.jpg" both become "images/shop/coin". Lookup and upload callbacks
// share this form, so they agree on the key.
std::string imageName(std::string_view name) {
    return "images/" + text::replaceAll(text::replaceAll(name, ".png", ""), ".jpg", "");
}

bool isWebAddress(std::string_view name) {
    return name.starts_with("http://") || name.starts_with("https://");
}

/// A picture on a sheet that the renderer does not know is as missing as one that the atlas lacks.
std::optional<Graphics> findInAtlas(const std::string& atlasName) {
    const std::optional<Graphics> graphics = GUITextureManager::current()->getGraphicsByAssetName(atlasName);
    return graphics && graphics->region && graphics->spritesheet != 0 &&
                   ToolkitContext::installed()->device().textureMgr().hasTexture(graphics->spritesheet)
               ? graphics
               : std::nullopt;
}

/// Answers false if the atlas lacks the picture.
bool fillFromAtlas(GUIImage& image, const std::string& atlasName, ImageOptions options) {
    const std::optional<Graphics> graphics = findInAtlas(atlasName);
    // Returns before the image is touched, so that after a miss `fill` starts from an unchanged
    // image.
    if (!graphics)
        return false;
    const Ref<GUITexture> texture = GUITextureManager::current()->getTextureByAssetName(atlasName);

    ImageLoadingThrobber::removeFrom(image);
    // Centring goes off before the offsets are written, because a centred image overwrites them
    // whenever its shape is updated.
    image.setCenter(false);
    image.originalImageWidth = graphics->width;
    image.originalImageHeight = graphics->height;
    image.offsetX = std::floor(graphics->offset.x);
    image.offsetY = std::floor(graphics->offset.y);
    // The test sees the floored offsets: 0.4 counts as none and allows centring, while -0.4
    // becomes -1 and prevents it.
    if (options.center && image.offsetX == 0 && image.offsetY == 0)
        image.setCenter(true);
    image.setTexture(*texture, *graphics->region, options.allowAlpha);

    // A listener to `imageCreated` may have disposed the image during `setTexture`. The picture
    // was found all the same, so the answer is true and no placeholder follows.
    if (image.disposed())
        return true;
    if (!texture->isReady())
        ImageLoadingThrobber::showOn(image, options.allowAlpha)->setImageTexture(*texture);
    if (options.onReady)
        texture->callWhenTextureReady(&image, std::move(options.onReady));
    return true;
}

void fill(GUIImage& image, const std::string& atlasName, ImageOptions options) {
    // Read now, because the options are moved away in the next step.
    const bool allowAlpha = options.allowAlpha;
    if (fillFromAtlas(image, atlasName, std::move(options)))
        return;
    // `onReady` is left out, since the picture that was asked for will not come. If the
    // placeholder is missing too, the image stays as it was and the warning still goes out.
    fillFromAtlas(image, assetName(kPlaceholder), {.allowAlpha = allowAlpha});
    const std::string warning = "Missing asset " + atlasName;
    ToolkitContext::installed()->warn(warning);
    platform::trace(warning);
}

} // namespace

bool hasImage(std::string_view name) {
    return findInAtlas(imageName(name)).has_value();
}

Ref<GUIImage> getAsset(std::string_view name, ImageOptions options) {
    Ref<GUIImage> image = make<GUIImage>();
    loadAssetToRenderer(*image, name, std::move(options));
    return image;
}

Ref<GUIImage> getImage(std::string_view name, ImageOptions options) {
    // The caller gets an image even when the name is missing, so there is no null to check for.
    Ref<GUIImage> image = make<GUIImage>();
    loadImageToRenderer(*image, name, std::move(options));
    return image;
}

void loadAssetToRenderer(GUIImage& image, std::string_view name, ImageOptions options) {
    fill(image, assetName(name), std::move(options));
}

void loadImageToRenderer(GUIImage& image, std::string_view name, ImageOptions options) {
    fill(image, imageName(name), std::move(options));
}

void drawImage(GUIImage& image, std::string_view name, ImageOptions options) {
    if (isWebAddress(name))
        GUITextureManager::current()->externalPictures().showFromWeb(std::string(name), image, std::move(options));
    else
        loadImageToRenderer(image, name, std::move(options));
}

void setExternalBitmapData(const std::string& name, GUIImage& image, const Producer& producer, ImageOptions options) {
    GUITextureManager::current()->externalPictures().show(name, image, producer, std::move(options));
}

void registerForUpload(std::string_view name, Object* owner, std::function<void()> callback) {
    // The name is taken as an image name, so an asset "x" has to be given as "popups/x".
    GUITextureManager::current()->registerForUpload(imageName(name), owner, std::move(callback));
}

void unregisterFromUpload(std::string_view name, const Object* owner) {
    GUITextureManager::current()->unregisterFromUpload(imageName(name), owner);
}

void reset() {
    // Web pictures wait in the same list, so their requests are dropped too. Pixels that arrive
    // afterwards find no request and are not kept.
    GUITextureManager::current()->externalPictures().forgetRequests();
}

} // namespace zanderly::gui::GUIAssets
