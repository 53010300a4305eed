#pragma once

#include "platform/ExtensionHost.h"
#include "platform/assets/AssetFiles.h"

namespace zanderly::platform {

/// The native side of the renderer's file reading. A synchronous read answers its data, or undefined. An asynchronous
/// one sends one status whose level is the path, after which "getLoaderData" hands the data over once: bytes, a text,
/// or a handle on a `SharedBitmap`.
class LoaderExtension final : public NativeExtension {
public:
    static constexpr std::string_view kIdentifier = "com.vexlinfx.NativeLoaders";
    static constexpr std::string_view kLoaded = "LOADED_FILE";
    static constexpr std::string_view kFailed = "FAILED_FILE";

    explicit LoaderExtension(AssetFiles::Pack pack = AssetFiles::Pack::Read);

    Value call(std::string_view function, Value arguments) override;

private:
    /// `decode` runs on a worker, and turns the file's bytes into something that a value can hold.
    template <class Decode>
    Value startRead(const std::string& path, Decode decode);
    Value takeData(const std::string& path);

    AssetFiles _files;
    std::multimap<std::string, Value> _data;
};

} // namespace zanderly::platform
