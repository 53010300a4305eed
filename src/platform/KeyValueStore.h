#pragma once

#include "base/Value.h"
#include "platform/Folder.h"
#include "platform/Service.h"

namespace zanderly::platform {

/// Small named values that survive a restart. Nothing secret belongs here: the files are not enciphered.
class KeyValueStore : public Service<KeyValueStore> {
public:
    explicit KeyValueStore(const Folder& storage);

    /// A copy of the stored value; undefined if there is none or its file is damaged.
    Value get(std::string_view name) const;
    /// Writes at once.
    void set(std::string_view name, Value value) const;
    void erase(std::string_view name) const;

private:
    Folder _folder;
};

inline KeyValueStore& keyValues() {
    return KeyValueStore::current();
}

} // namespace zanderly::platform
