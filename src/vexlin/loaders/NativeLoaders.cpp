/*
 * Sends each request by name to an extension context and converts the loosely typed answer into
 * bytes, text, a bitmap or a flag. The context is created in `constructed`, which must have run
 * before any other method is called. An asynchronous read begins with a load call, is reported
 * through `status`, and is then collected with the getter for its type.
 */
#include "vexlin/loaders/NativeLoaders.h"

#include "platform/Loop.h"
#include "platform/assets/LoaderExtension.h"
#include "platform/image/Bitmap.h"

namespace zanderly::vexlin {
namespace {

// Copies the bytes, so the result does not depend on the lifetime of the answer. An empty file
// still gives a value, with no bytes in it.
std::optional<Bytes> bytesOf(const Value& answer) {
    const ByteView bytes = answer.bytes();
    return answer.isBytes() ? std::optional(Bytes(bytes.begin(), bytes.end())) : std::nullopt;
}

std::optional<std::string> textOf(const Value& answer) {
    return answer.isText() ? std::optional(answer.toText()) : std::nullopt;
}

bool isTrue(const Value& answer) {
    return answer == Value(true);
}

} // namespace

void NativeLoaders::constructed() {
    Object::constructed();
    using platform::LoaderExtension;
    _context = platform::extensions().createContext(LoaderExtension::kIdentifier);
    // Recorded before the fallback is made; afterwards a context exists in both cases and no
    // longer tells them apart.
    _hasNativeLoaders = static_cast<bool>(_context);
    if (!_hasNativeLoaders)
        _context = make<platform::ExtensionContext>(*make<LoaderExtension>(platform::AssetFiles::Pack::Ignore), "");

    // From here on there is a context either way, so the other methods use it unchecked.
    _context->status.add(this,
                         [this](const platform::StatusEvent& event) { status.dispatch(event.code, event.level); });
    platform::loop().activated.add(this, [this] { _context->call("onActivate"); });
    platform::loop().deactivated.add(this, [this] { _context->call("onDeactivate"); });
}

std::optional<Bytes> NativeLoaders::loadFileBytesSync(const std::string& path) {
    return bytesOf(_context->call("loadFileBytesSync", {path}));
}

std::optional<std::string> NativeLoaders::loadTextSync(const std::string& path) {
    return textOf(_context->call("loadTextSync", {path}));
}

bool NativeLoaders::loadFileBytes(const std::string& path) {
    return isTrue(_context->call("loadFileBytes", {path}));
}

bool NativeLoaders::loadText(const std::string& path) {
    return isTrue(_context->call("loadText", {path}));
}

bool NativeLoaders::loadBitmapData(const std::string& path) {
    return isTrue(_context->call("loadBitmapData", {path}));
}

// The three getters send the same request and differ only in the type they expect. The getter must
// therefore match the load call: text collected here comes back as nothing.
std::optional<Bytes> NativeLoaders::getBinaryData(const std::string& path) {
    return bytesOf(_context->call("getLoaderData", {path}));
}

std::optional<std::string> NativeLoaders::getTextData(const std::string& path) {
    return textOf(_context->call("getLoaderData", {path}));
}

Ref<platform::SharedBitmap> NativeLoaders::getBitmapData(const std::string& path) {
    return _context->call("getLoaderData", {path}).as<platform::SharedBitmap>();
}

bool NativeLoaders::resetAssetsZip() {
    return isTrue(_context->call("resetAppStorage"));
}

bool NativeLoaders::print(const std::string& tag, const std::string& message) {
    return isTrue(_context->call("print", {tag, message}));
}

} // namespace zanderly::vexlin
