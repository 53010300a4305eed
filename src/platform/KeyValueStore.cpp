/*
 * Keeps each value in a file of its own, encoded as AMF3. No value is held in memory, so every
 * `get` decodes its file anew.
 */
#include "platform/KeyValueStore.h"

#include "base/Amf3.h"
#include "base/Text.h"
#include "platform/OperatingSystem.h"

namespace zanderly::platform {
namespace {

// The name is escaped before it becomes a file name: "a@b" is kept in "a%40b.amf".
std::string fileOf(std::string_view name) {
    return text::percentEncode(name) + ".amf";
}

} // namespace

KeyValueStore::KeyValueStore(const Folder& storage) : _folder(storage.nativePath("values")) {}

Value KeyValueStore::get(std::string_view name) const {
    const std::string file = fileOf(name);
    if (!_folder.exists(file))
        return {};
    // Only a `DecodeError` reads as undefined; anything else thrown here reaches the caller.
    try {
        return amf3::decode(_folder.read(file));
    } catch (const DecodeError& error) {
        trace(text::format("The stored value \"{}\" is damaged: {}", name, error.what()));
        return {};
    }
}

void KeyValueStore::set(std::string_view name, Value value) const {
    _folder.write(fileOf(name), amf3::encode(value));
}

void KeyValueStore::erase(std::string_view name) const {
    _folder.remove(fileOf(name));
}

} // namespace zanderly::platform
