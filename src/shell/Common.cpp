/*
 * Gathers the shell's helpers for files, identity, row tables, ciphering and mail. Reads choose
 * between the package and the storage folder, while writes, appends and removals go to storage.
 * The cipher pair and the support mail both draw on G::cfg, so the configuration must hold the
 * player id before either is used; the mail texts also need installed content.
 */
#include "shell/Common.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "extensions/Device.h"
#include "platform/AppDescriptor.h"
#include "platform/Clock.h"
#include "platform/MailLink.h"
#include "platform/OperatingSystem.h"
#include "platform/Storage.h"
#include "shell/BuildConfig.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/ShellContent.h"
#include "shell/TextIds.h"

#include <ctime>

namespace zanderly::shell::Common {
namespace {

const platform::Folder& folderOf(From folder) {
    return folder == From::Package ? platform::package() : platform::storage();
}

// The MD5 digest gives a 16-byte key. It is formed anew on each call, so it follows the current
// player id and settings. Since getAppId drops the debug ending, a debug build arrives at the same
// key as a release build.
Bytes decoderKey() {
    const BuildConfig::Settings& settings = BuildConfig::settings();
    return crypto::md5(
        asBytes(G::cfg->getPlayerId() + settings.decoderSeparator + getAppId() + settings.decoderSuffix));
}

std::string currentDate() {
    const std::time_t now = getCurrentTimestamp();
    char date[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    return date;
}

// Fills the numbered markers of the content text, %p{1} for the date up to %p{5} for the system
// version. Their order in the list is therefore part of the contract with the text.
std::string gameInformation() {
    std::string information = ShellContent::installed()->text(TextIds::GAME_INFORMATION);
    int number = 0;
    for (const std::string& parameter :
         {currentDate(), getAppVersion(), G::cfg->getPlayerId(), G::cfg->getDeviceName(), G::cfg->getOSVersion()}) {
        const std::string marker = text::format("%p{{{}}}", ++number);
        // An empty parameter leaves its marker standing, but the number has already advanced, so
        // later values keep their places.
        if (!parameter.empty())
            information = text::replaceFirst(information, marker, parameter);
    }
    return information;
}

} // namespace

// Callers can tell a file that was never written from a damaged one. Only DecodeError is turned
// into an empty optional; other exceptions pass through.
std::optional<Value> loadFromAMF(std::string_view path, From folder) {
    try {
        return folderOf(folder).exists(path) ? amf3::decode(folderOf(folder).read(path)) : Value::record();
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

Bytes loadFromAMFtoByteArray(std::string_view path, From folder) {
    return folderOf(folder).exists(path) ? folderOf(folder).read(path) : Bytes();
}

std::string loadFile(std::string_view path, From folder) {
    return folderOf(folder).exists(path) ? folderOf(folder).readText(path) : std::string();
}

void appendBytesToAMF(ByteView bytes, std::string_view path) {
    platform::storage().append(path, bytes);
}

void saveToAMF(const Value& object, std::string_view path) {
    platform::storage().write(path, amf3::encode(object));
}

void deleteFile(std::string_view path) {
    platform::storage().remove(path);
}

std::string getAppVersion() {
    return platform::appDescriptor().versionNumber;
}

std::string getAppName() {
    return platform::appDescriptor().filename;
}

std::string getAppId() {
    constexpr std::string_view kEnding = "debug";
    const std::string& id = platform::appDescriptor().id;
    // Cuts the ending and the one separator before it: "a.game.debug" has 12 characters, 12 - 5 -
    // 1 leaves 6, "a.game". The size test keeps the subtraction from wrapping when the id is just
    // the ending.
    return id.size() > kEnding.size() && id.ends_with(kEnding) ? id.substr(0, id.size() - kEnding.size() - 1) : id;
}

std::uint32_t getCurrentTimestamp() {
    return static_cast<std::uint32_t>(platform::clock().wallTime() / 1000);
}

Value arrayToDict(const Value& rows, const Value& keyField) {
    Value dictionary = Value::record();
    // A later row with the same key replaces the earlier one.
    for (const Value row : rows.items())
        dictionary.set(row[keyField], row);
    return dictionary;
}

Value arrayToDict(const Value& rows, const Value& keyField, const Value& valueField) {
    Value dictionary = Value::record();
    for (const Value row : rows.items()) {
        const Value key = row[keyField];
        const Value held = dictionary[key];
        const Value added = row[valueField];
        // A missing, zero or empty held value is simply replaced. Otherwise one text is enough to
        // make the sum a concatenation: 2 and 3 give 5, but "2" and 3 give "23".
        if (!held.truthy())
            dictionary.set(key, added);
        else if (held.isText() || added.isText())
            dictionary.set(key, held.toText() + added.toText());
        else
            dictionary.set(key, held.toNumber() + added.toNumber());
    }
    return dictionary;
}

// No padding is removed, so filler that was enciphered with the text stays at the end of the
// result.
Bytes decodeBase64Obfuscation(std::string_view text) {
    return crypto::aesDecrypt(crypto::fromBase64(text), decoderKey(),
                              crypto::fromHex(BuildConfig::settings().decoderVector), crypto::Padding::None);
}

std::string encodeBase64Obfuscation(ByteView bytes) {
    return crypto::toBase64(crypto::aesEncrypt(
        bytes, decoderKey(), crypto::fromHex(BuildConfig::settings().decoderVector), crypto::Padding::None));
}

void displaySupportMail(std::string_view message, std::string_view issue) {
    std::string subject = "[Zanderly] " + ShellContent::installed()->text(TextIds::SUPPORT_SUBJECT);
    if (!issue.empty())
        subject.append(" - ").append(issue);
    sendMail({BuildConfig::settings().supportMailAddress}, subject,
             text::format("{}\n\n{}", message, gameInformation()));
}

void sendMail(const std::vector<std::string>& recipients, std::string_view subject, std::string_view body,
              bool isHtml) {
    // The device's own composer comes first. Without one, the mail becomes a link for openURL, and
    // escaped line breaks are made real before the link is built.
    if (extensions::Device::canSendMail())
        extensions::Device::createMail(recipients, subject, body, isHtml);
    else
        openURL(platform::mailLink(recipients, subject, text::replaceAll(body, "\\n", "\n")));
}

void openURL(std::string_view address) {
    platform::openUrl(address);
}

} // namespace zanderly::shell::Common
