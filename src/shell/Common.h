#pragma once

#include "base/Value.h"

#include <optional>

/// Files, the application's identity, hashes and mail.
namespace zanderly::shell::Common {

enum class From { Package, Storage };

/// An empty record if the file is missing, and nothing if it cannot be decoded.
std::optional<Value> loadFromAMF(std::string_view path, From folder = From::Package);
// Both are empty if the file is missing.
Bytes loadFromAMFtoByteArray(std::string_view path, From folder = From::Package);
std::string loadFile(std::string_view path, From folder = From::Package);

// These work in the storage.
void appendBytesToAMF(ByteView bytes, std::string_view path);
void saveToAMF(const Value& object, std::string_view path);
void deleteFile(std::string_view path);

std::string getAppVersion();
std::string getAppName();
/// Without the ending of a debug build.
std::string getAppId();

/// The device's clock, in seconds since 1970.
std::uint32_t getCurrentTimestamp();

/// A record of the rows by one of their fields.
Value arrayToDict(const Value& rows, const Value& keyField);
/// A record of one field by another; the values of a repeated key are added up.
Value arrayToDict(const Value& rows, const Value& keyField, const Value& valueField);

/// Deciphers what the server has enciphered for this player. Throws `DecodeError`.
Bytes decodeBase64Obfuscation(std::string_view text);
/// The inverse, for whole blocks.
std::string encodeBase64Obfuscation(ByteView bytes);

/// Opens a mail to the support that says which game, player and device it is about.
void displaySupportMail(std::string_view message, std::string_view issue = {});
/// A backslash and "n" in the body make a line break.
void sendMail(const std::vector<std::string>& recipients, std::string_view subject, std::string_view body,
              bool isHtml = false);
void openURL(std::string_view address);

} // namespace zanderly::shell::Common
