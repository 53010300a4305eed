/*
 * Shows pictures that arrive as pixels, from a producer or from the web. A picture that is already
 * held is set up at once; other requests wait under its name until `onArrival` takes them out,
 * makes a texture and serves the images that still want it. Web pictures join that path with their
 * address as the name, after a bounded decode. Requests hold images and throbbers weakly, so
 * waiting keeps neither alive.
 */
#include "gui/images/ExternalPictures.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "gui/ToolkitContext.h"
#include "gui/atlas/GUITextureManager.h"
#include "gui/images/ImageLoadingThrobber.h"
#include "gui/images/LoadingManager.h"
#include "platform/image/ImageCodec.h"
#include "platform/net/LoaderQueue.h"

#include <bit>

namespace zanderly::gui {
namespace {

// 300 becomes 512, while 256 stays 256.
int getNextPowerOfTwo(int size) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

platform::Bitmap paddedToTextureSize(const platform::Bitmap& pixels) {
    platform::Bitmap padded(getNextPowerOfTwo(pixels.width()), getNextPowerOfTwo(pixels.height()));
    padded.drawOver(pixels);
    return padded;
}

} // namespace

ExternalPictures::ExternalPictures(LoadingManager& loading) : _loading(loading) {}

bool ExternalPictures::Request::isWanted() const {
    return throbber && throbber->parent();
}

void ExternalPictures::show(const std::string& name, GUIImage& image, const GUIAssets::Producer& producer,
                            ImageOptions options) {
    // Besides clearing the view, this makes an earlier request for the same image unwanted, so a
    // late arrival cannot replace the newer picture.
    ImageLoadingThrobber::removeFrom(image);
    Request request{.image = image, .options = std::move(options)};
    const Ref<GUITexture> texture = GUITextureManager::current()->getTextureById(text::hashString(name));
    const auto entry = _entries.find(name);
    // Both are needed: an entry stays behind when its texture has gone, and then the pixels have
    // to be produced again.
    const bool isKnown = texture && entry != _entries.end();
    if (!isKnown || !texture->isReady())
        request.throbber = ImageLoadingThrobber::showOn(image, request.options.allowAlpha);
    if (isKnown) {
        setUp(request, *texture, entry->second);
        return;
    }
    // The request is queued before the producer runs, because a producer may deliver at once and
    // `onArrival` serves what is already waiting.
    _waiting[name].push_back(std::move(request));
    producer(name, [self = Weak(this), name](const platform::Bitmap& pixels) {
        if (self)
            self->onArrival(name, pixels);
    });
}

void ExternalPictures::showFromWeb(const std::string& url, GUIImage& image, ImageOptions options) {
    // The deliver callback goes unused here: a finished download calls `onArrival` itself.
    show(
        url, image, [this](const std::string& address, const auto&) { download(address); }, std::move(options));
}

void ExternalPictures::download(const std::string& url) {
    // A loader already in the queue serves every request that waits for its address, so a second
    // one is not started.
    if (_refused.contains(url) || _loading->mainLoader().find(url))
        return;
    const auto loader = make<platform::QueuedLoader>(url);
    loader->mostBytes = kMostWebBytes;
    loader->completed.addOnce(this, [this, done = Weak(loader.get())] { onDownloaded(*done); });
    _loading->addLoaderToQueue(*loader, false);
}

void ExternalPictures::onDownloaded(platform::QueuedLoader& loader) {
    // Taking the loader out first lets `download` fetch the address again if the texture goes
    // later.
    _loading->mainLoader().remove(loader);
    try {
        onArrival(loader.url(), platform::decodeBoundedImage(loader.data(), kLongestWebSide));
    } catch (const DecodeError& error) {
        _refused.insert(loader.url());
        ToolkitContext::installed()->warn(text::format("Unusable picture {}: {}", loader.url(), error.what()));
    }
}

void ExternalPictures::onArrival(const std::string& name, const platform::Bitmap& pixels) {
    // Extracting the list lets callbacks ask for the same name without disturbing the loop below.
    // It also makes a second delivery for requests already served end here.
    const auto requests = _waiting.extract(name);
    if (!requests)
        return;
    const platform::Bitmap padded = paddedToTextureSize(pixels);
    // The region cuts the padding off: 300 by 200 pixels on a 512 by 256 texture cover about 0.586
    // of its width and 0.781 of its height.
    const Graphics graphics{.region = Region::fromRectData(0, 0, static_cast<double>(pixels.width()) / padded.width(),
                                                           static_cast<double>(pixels.height()) / padded.height()),
                            .width = pixels.width(),
                            .height = pixels.height()};
    _entries.insert_or_assign(name, graphics);
    const Ref<GUITexture> texture = GUITextureManager::current()->addCustomTexture(text::hashString(name), padded);

    // As a user for this long, so that the texture outlasts the callbacks, and goes if every image has gone.
    texture->addUser(*this);
    for (auto request = requests.mapped().rbegin(); request != requests.mapped().rend(); ++request) {
        if (request->isWanted())
            setUp(*request, *texture, graphics);
    }
    texture->removeUser(*this);
}

void ExternalPictures::setUp(const Request& request, GUITexture& texture, const Graphics& graphics) {
    const Ref<GUIImage> image = request.image.lock();
    if (!image)
        return;
    image->originalImageWidth = graphics.width;
    image->originalImageHeight = graphics.height;
    // Centring is set before the texture, since `setTexture` lays out the new shape with it.
    image->setCenter(request.options.center);
    image->setTexture(texture, *graphics.region, request.options.allowAlpha);
    if (request.throbber)
        request.throbber->setImageTexture(texture);
    // Listeners to `imageCreated` run inside `setTexture` and may have disposed the image.
    if (request.options.onReady && !image->disposed())
        texture.callWhenTextureReady(image.get(), request.options.onReady);
}

} // namespace zanderly::gui
