/*
 * Builds three folders from two roots, the package read-only and the documents nested inside the
 * storage.
 */
#include "platform/Storage.h"

namespace zanderly::platform {

Folders::Folders(const std::filesystem::path& packageRoot, const std::filesystem::path& storageRoot)
    : package(packageRoot, Folder::Access::ReadOnly), storage(storageRoot), documents(storageRoot / "documents") {
    storage.createFolder("");
}

} // namespace zanderly::platform
