#include "platform/PreferencesFile.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "platform/OperatingSystem.h"
#include "platform/Random.h"
#include "platform/Storage.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

constexpr std::string_view kCredentials[] = {"client_id", "client_secret"};
constexpr std::size_t kCredentialSize = 16;
constexpr std::string_view kMissing = "is missing";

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

std::string pathOf(std::string_view file) {
    return storage().nativePath(file).string();
}

/// The terminal hears in one line what the screen shows in several.
std::string oneLine(std::string told) {
    std::replace(told.begin(), told.end(), '\n', ' ');
    return told;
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
    if (function == "readDamage")
        return _damage.empty() ? Value() : Value(_damage);
    // After the folder was removed: the credentials held are the only way back into the village.
    if (function == "writeAgain")
        save();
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
    const Reading original = read({kFileName, kKeyFileName});
    if (original.document) {
        _document = *original.document;
        _key = original.key;
        // An installation from before the copies, or one whose copy was lost, gets its copy now.
        const Pair copy{kCopyName, kKeyCopyName};
        try {
            if (!storage().exists(copy.file) || storage().readText(copy.file) != original.text ||
                !storage().exists(copy.key) || storage().read(copy.key) != _key)
                write(copy, original.text);
        } catch (const FileError& error) {
            trace(error.what());
        }
        return;
    }
    const Reading copy = read({kCopyName, kKeyCopyName});
    if (copy.document)
        recover(original, copy);
    else
        startAnew(original, copy);
}

PreferencesFile::Reading PreferencesFile::read(const Pair& pair) {
    Reading reading;
    try {
        if (!storage().exists(pair.file)) {
            reading.fault = kMissing;
            return reading;
        }
        if (!storage().exists(pair.key)) {
            reading.fault = text::format("has lost its key {}", pathOf(pair.key));
            return reading;
        }
        reading.key = storage().read(pair.key);
        reading.text = storage().readText(pair.file);
        reading.document = decipher(reading.text, reading.key);
    } catch (const DecodeError& error) {
        trace(text::format("{}: {}", pathOf(pair.file), error.what()));
        reading.fault = "cannot be read";
        reading.document.reset();
    } catch (const FileError& error) {
        trace(error.what());
        reading.fault = "cannot be read";
        reading.document.reset();
    }
    return reading;
}

/// The copy holds the player's way in: the damaged file is kept, and the copy takes its place.
void PreferencesFile::recover(const Reading& original, const Reading& copy) {
    _document = *copy.document;
    _key = copy.key;
    _damage = text::format("The file that lets this device into its village, {},\n{}.\nThe game goes on in the same "
                           "village from its copy {}.",
                           pathOf(kFileName), original.fault, pathOf(kCopyName));
    try {
        if (const std::string kept = setAside({kFileName, kKeyFileName}); !kept.empty())
            _damage += text::format("\nThe damaged file is kept as {}.", kept);
        write({kFileName, kKeyFileName}, copy.text);
    } catch (const FileError& error) {
        trace(error.what());
    }
    notice(oneLine(_damage));
}

/// Nothing holds the credentials any more, so the next read makes new ones: a new player in a new village. Unless this
/// is the installation's first start, the player is told, and what was left is kept for rescue.
void PreferencesFile::startAnew(const Reading& original, const Reading& copy) {
    _document = Value::record();
    const bool firstStart = !storage().exists(kFileName) && !storage().exists(kKeyFileName) &&
                            !storage().exists(kCopyName) && !storage().exists(kKeyCopyName);
    if (firstStart)
        return;
    if (original.fault != kMissing)
        trace(text::format("Unable to parce file ' {} ' - creating new", pathOf(kFileName)));
    std::vector<std::string> kept;
    for (const Pair& pair : {Pair{kFileName, kKeyFileName}, Pair{kCopyName, kKeyCopyName}})
        if (std::string path = setAside(pair); !path.empty())
            kept.push_back(std::move(path));
    _damage = text::format("The file that lets this device into its village, {},\n{}, and its copy {}.\nThe game goes "
                           "on as a new player in a new village.",
                           pathOf(kFileName), original.fault, copy.fault);
    if (kept.size() == 1)
        _damage += text::format("\nThe damaged file is kept, with its key, as {}.", kept[0]);
    else if (kept.size() > 1)
        _damage += text::format("\nThe damaged files are kept, with their keys, as {}.", text::join(kept, "\nand "));
    notice(oneLine(_damage));
}

std::string PreferencesFile::setAside(const Pair& pair) {
    if (!storage().exists(pair.file))
        return {};
    std::string suffix = ".damaged";
    for (int count = 2; storage().exists(std::string(pair.file) + suffix); ++count)
        suffix = text::format(".damaged{}", count);
    if (storage().exists(pair.key))
        storage().move(pair.key, std::string(pair.key) + suffix);
    storage().move(pair.file, std::string(pair.file) + suffix);
    return pathOf(std::string(pair.file) + suffix);
}

void PreferencesFile::save() {
    if (_key.size() != crypto::kAesBlockSize)
        _key = strongRandomBytes(crypto::kAesBlockSize);
    const Bytes iv = strongRandomBytes(crypto::kAesBlockSize);
    const Bytes cipher = crypto::aesEncrypt(asBytes(json::encode(_document)), _key, iv);
    const std::string text = crypto::toHex(iv) + crypto::toHex(cipher);
    write({kFileName, kKeyFileName}, text);
    // Only a file that was written whole becomes the copy, so that the copy is always the last good one.
    try {
        write({kCopyName, kKeyCopyName}, text);
    } catch (const FileError& error) {
        trace(error.what());
    }
}

/// The key goes first: a kill between the two leaves a pair that cannot be read, and the other pair still can.
void PreferencesFile::write(const Pair& pair, const std::string& text) const {
    if (!storage().exists(pair.key) || storage().read(pair.key) != _key)
        storage().write(pair.key, _key);
    storage().writeText(pair.file, text);
}

} // namespace zanderly::platform
