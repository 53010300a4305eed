#include "platform/PreferencesFile.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "platform/OperatingSystem.h"
#include "platform/Random.h"
#include "platform/Storage.h"

namespace zanderly::platform {
namespace {

constexpr std::string_view kCredentials[] = {"client_id", "client_secret"};
constexpr std::size_t kCredentialSize = 16;

bool isCredential(const Value& key) {
    return key == kCredentials[0] || key == kCredentials[1];
}

Value decipher(std::string_view file, ByteView key) {
    const Bytes bytes = crypto::fromHex(file);
    if (bytes.size() < crypto::kAesBlockSize || key.size() != crypto::kAesBlockSize)
        throw DecodeError("The preferences or their key are cut short");
    const ByteView all(bytes);
    Value document = json::decode(
        asText(crypto::aesDecrypt(all.subspan(crypto::kAesBlockSize), key, all.first(crypto::kAesBlockSize))));
    if (!document.isRecord())
        throw DecodeError("The preferences are no record");
    return document;
}

} // namespace

Value PreferencesFile::call(std::string_view function, Value arguments) {
    if (_document.isUndefined())
        load();
    const Value key = arguments[0];
    const Value given = arguments[1];
    const Value stored = _document[key];

    if (function == "readString")
        return readString(key, given);
    if (function == "readInt")
        return stored.wholeOrZero() != 0 ? stored : given;
    if (function == "readFloat")
        return stored.isNumber() && stored.truthy() ? stored : given;
    if (function == "readBoolean")
        return stored == true ? stored : given;
    if (function == "writeInt" || function == "writeFloat" || function == "writeBoolean" ||
        (function == "writeString" && !isCredential(key))) {
        _document.set(key, given);
        save();
    }
    return {};
}

Value PreferencesFile::readString(const Value& key, const Value& fallback) {
    if (Value stored = _document[key]; !stored.text().empty())
        return stored;
    if (!isCredential(key))
        return fallback;
    // The id is logged and mailed, so it must say nothing about the secret.
    for (const std::string_view credential : kCredentials)
        _document.set(credential, crypto::toHex(strongRandomBytes(kCredentialSize)));
    save();
    return _document[key];
}

void PreferencesFile::load() {
    if (storage().exists(kKeyFileName))
        _key = storage().read(kKeyFileName);
    try {
        _document = storage().exists(kFileName) ? decipher(storage().readText(kFileName), _key) : Value::record();
    } catch (const DecodeError&) {
        trace(text::format("Unable to parce file ' {} ' - creating new", storage().nativePath(kFileName).string()));
        setAside();
        _document = Value::record();
    }
}

/// The file is the only way into the player's account, so one that cannot be read is kept, with its key, for rescue.
void PreferencesFile::setAside() {
    std::string suffix = ".damaged";
    for (int count = 2; storage().exists(std::string(kFileName) + suffix); ++count)
        suffix = text::format(".damaged{}", count);
    storage().write(std::string(kKeyFileName) + suffix, _key);
    storage().move(kFileName, std::string(kFileName) + suffix);
}

void PreferencesFile::save() {
    if (_key.size() != crypto::kAesBlockSize) {
        _key = strongRandomBytes(crypto::kAesBlockSize);
        storage().write(kKeyFileName, _key);
    }
    const Bytes iv = strongRandomBytes(crypto::kAesBlockSize);
    const Bytes cipher = crypto::aesEncrypt(asBytes(json::encode(_document)), _key, iv);
    storage().writeText(kFileName, crypto::toHex(iv) + crypto::toHex(cipher));
}

} // namespace zanderly::platform
