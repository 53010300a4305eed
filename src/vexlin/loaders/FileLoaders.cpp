/*
 * Gets text, bytes and images from the native loaders, either at once or in two steps. A
 * synchronous `start` has its data in hand, while an asynchronous one only sends the request, and
 * `fetch` collects the result when the answer arrives. The outcome goes through `finish`, except
 * for an image decoded here, which completes from the worker's callback.
 */
#include "vexlin/loaders/FileLoaders.h"

#include "base/Amf3.h"
#include "base/Compression.h"
#include "base/Json.h"
#include "platform/Workers.h"
#include "platform/image/ImageCodec.h"
#include "vexlin/loaders/NativeLoaders.h"

namespace zanderly::vexlin {

Value TextLoader::getJSON() const {
    return json::decode(_text);
}

void TextLoader::start() {
    if (!isAsync())
        finish(keep(nativeLoaders().loadTextSync(url())));
    else if (!nativeLoaders().loadText(url()))
        finish(false);
}

bool TextLoader::fetch() {
    return keep(nativeLoaders().getTextData(url()));
}

// An empty text still counts as data; only a missing one makes the load fail. `has_value` stays
// true after the move, which empties the string but not the optional.
bool TextLoader::keep(std::optional<std::string> text) {
    if (text)
        _text = std::move(*text);
    return text.has_value();
}

Value BinaryLoader::getAMF3(bool compressed) {
    // The flag guards against inflating twice, as the result replaces the raw bytes. It is set
    // only after `inflate` returns, so a throw leaves it unset.
    if (compressed && !_inflated) {
        _bytes = compression::inflate(_bytes, compression::Format::Raw);
        _inflated = true;
    }
    return amf3::decode(_bytes);
}

void BinaryLoader::start() {
    if (!isAsync())
        finish(keep(nativeLoaders().loadFileBytesSync(url())));
    else if (!nativeLoaders().loadFileBytes(url()))
        finish(false);
}

bool BinaryLoader::fetch() {
    return keep(nativeLoaders().getBinaryData(url()));
}

bool BinaryLoader::keep(std::optional<Bytes> bytes) {
    // Newly read bytes are not inflated yet, even if the previous ones were.
    _inflated = false;
    if (bytes)
        _bytes = std::move(*bytes);
    return bytes.has_value();
}

const platform::Bitmap& BitmapLoader::getBitmapData() const {
    return _bitmap->bitmap;
}

void BitmapLoader::start() {
    if (isAsync()) {
        if (!nativeLoaders().loadBitmapData(url()))
            finish(false);
    } else if (std::optional<Bytes> file = nativeLoaders().loadFileBytesSync(url())) {
        decode(std::move(*file));
    } else {
        finish(false);
    }
}

bool BitmapLoader::fetch() {
    // On this path the bitmap arrives already decoded, so no worker is needed.
    _bitmap = nativeLoaders().getBitmapData(url());
    return static_cast<bool>(_bitmap);
}

void BitmapLoader::dropData() {
    _bitmap.reset();
    endSubscriptions(); // A decode that is under way goes unheard.
}

void BitmapLoader::decode(Bytes file) {
    // The worker gets the file's bytes by move and does not touch the loader; only the callbacks
    // do.
    platform::workers().run(
        this, [file = std::move(file)] { return platform::decodeImage(file); },
        [this](platform::Bitmap& decoded) {
            // Stored before `complete`, whose listeners may ask for the bitmap right away.
            _bitmap = make<platform::SharedBitmap>(std::move(decoded));
            complete();
        },
        [this](const std::string& reason) { onLoaderError(reason); });
}

} // namespace zanderly::vexlin
