#pragma once

#include "platform/Folder.h"
#include "platform/Service.h"

namespace zanderly::platform {

/// The places where the application's files lie.
struct Folders : Service<Folders> {
    Folders(const std::filesystem::path& packageRoot, const std::filesystem::path& storageRoot);

    const Folder package;
    const Folder storage;
    const Folder documents;
};

/// The installed, read-only files.
inline const Folder& package() {
    return Folders::current().package;
}

/// The application's private, writable files.
inline const Folder& storage() {
    return Folders::current().storage;
}

/// Where background downloads arrive. It stands for a phone's shared documents, and lies inside the storage.
inline const Folder& documents() {
    return Folders::current().documents;
}

} // namespace zanderly::platform
