#pragma once

#include "platform/Folder.h"

#include <memory>

namespace zanderly::platform {

/// Finds the game's assets: in the downloaded pack, then in the storage's unpacked folder, then in the package. Copies
/// share the open pack, and any thread may read.
class AssetFiles {
public:
    static constexpr std::string_view kPackName = "asset_exp.zip";
    static constexpr std::string_view kUnpackedFolder = "asset_exp/";

    enum class Pack { Read, Ignore };

    AssetFiles(Folder storage, Folder package, Pack pack);

    /// Throws `FileError` if the file is missing or damaged, or the path is absolute or has a "..".
    Bytes read(const std::string& path) const;

    /// The next read opens the pack anew. It does so by itself when the pack's file has changed.
    void closePack() const;

private:
    class Archive;

    Folder _storage;
    Folder _package;
    std::shared_ptr<Archive> _pack;
};

} // namespace zanderly::platform
