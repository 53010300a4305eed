/*
 * Answers the renderer's file calls by the function's name, with the path as first argument. The
 * synchronous ones read and convert on the spot. The others go through `startRead`, which reads
 * and decodes on a worker, keeps the result in `_data` under its path and sends a status,
 * whereupon `takeData` gives it away.
 */
#include "platform/assets/LoaderExtension.h"

#include "platform/Storage.h"
#include "platform/Workers.h"
#include "platform/image/ImageCodec.h"

namespace zanderly::platform {
namespace {

std::string decodeText(const Bytes& bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = asText(bytes);
    return std::string(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
}

// Makes an `Object` for a bitmap, so it is called in the completion and not in the job.
template <class Data>
Value toValue(Data data) {
    if constexpr (std::is_same_v<Data, Bitmap>)
        return make<SharedBitmap>(std::move(data));
    else
        return Value(std::move(data));
}

} // namespace

LoaderExtension::LoaderExtension(AssetFiles::Pack pack) : _files(storage(), package(), pack) {}

Value LoaderExtension::call(std::string_view function, Value arguments) {
    const std::string path = arguments[0].textOr();
    if (function == "loadFileBytesSync")
        return toValue(_files.read(path));
    if (function == "loadTextSync")
        return decodeText(_files.read(path));
    if (function == "loadFileBytes")
        return startRead(path, [](Bytes bytes) { return bytes; });
    if (function == "loadText")
        return startRead(path, decodeText);
    if (function == "loadBitmapData")
        return startRead(path, decodeImage);
    if (function == "getLoaderData")
        return takeData(path);
    if (function == "resetAppStorage")
        _files.closePack();
    // Unlike a phone's, this side has no log of its own and nothing to pause.
    return function == "resetAppStorage" || function == "print" ? Value(true) : Value();
}

template <class Decode>
Value LoaderExtension::startRead(const std::string& path, Decode decode) {
    using Data = std::invoke_result_t<Decode, Bytes>;
    // The job captures a copy of `_files` and not `this`, since a worker may touch no `Object`.
    // The data is stored before the status goes out, so that a listener may fetch it at once. The
    // `true` below means only that the read has begun.
    workers().run(
        this, [files = _files, path, decode] { return decode(files.read(path)); },
        [this, path](Data& data) {
            _data.emplace(path, toValue(std::move(data)));
            sendStatus(std::string(kLoaded), path);
        },
        [this, path] { sendStatus(std::string(kFailed), path); });
    return true;
}

Value LoaderExtension::takeData(const std::string& path) {
    // Removes a single entry, so two loads of one path can be taken twice.
    const auto entry = _data.extract(path);
    return entry ? entry.mapped() : Value();
}

} // namespace zanderly::platform
