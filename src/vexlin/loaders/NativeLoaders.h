#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"

#include <optional>
#include <string>

namespace zanderly::platform {
class ExtensionContext;
struct SharedBitmap;
} // namespace zanderly::platform

namespace zanderly::vexlin {

/// The renderer's one way to its files, by paths relative to the asset root. It calls the loader extension; where the
/// platform has none, it reads the storage's unpacked assets and the package itself.
class NativeLoaders : public virtual Object {
public:
    static constexpr std::string_view kLoadedFile = "LOADED_FILE";

    /// The one answer to an asynchronous read: `kLoadedFile` or a failure's code, and the path.
    Signal<const std::string&, const std::string&> status;

    // Nothing if the file cannot be read.
    std::optional<Bytes> loadFileBytesSync(const std::string& path);
    std::optional<std::string> loadTextSync(const std::string& path);

    // These answer whether the read has started.
    bool loadFileBytes(const std::string& path);
    bool loadText(const std::string& path);
    bool loadBitmapData(const std::string& path);

    // These hand over what such a read has brought, once.
    std::optional<Bytes> getBinaryData(const std::string& path);
    std::optional<std::string> getTextData(const std::string& path);
    Ref<platform::SharedBitmap> getBitmapData(const std::string& path);

    bool hasNativeLoaders() const { return _hasNativeLoaders; }
    bool resetAssetsZip();
    bool print(const std::string& tag, const std::string& message);

protected:
    void constructed() override;

private:
    Ref<platform::ExtensionContext> _context;
    bool _hasNativeLoaders = false;
};

} // namespace zanderly::vexlin
