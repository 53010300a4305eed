#pragma once

#include "base/Bytes.h"
#include "base/Errors.h"

#include <memory>

namespace zanderly::crypto {

inline constexpr std::size_t kAesBlockSize = 16;

/// An MD5 digest fed piece by piece.
class Md5 {
public:
    Md5();
    ~Md5();

    void update(ByteView bytes);
    /// The sixteen bytes of the digest. Call it once.
    Bytes finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

Bytes md5(ByteView bytes);
/// The digest as 32 lower-case digits.
std::string md5Hex(ByteView bytes);

enum class Padding { Pkcs7, None };

/// AES-128 in CBC mode. The key and the vector are one block each, or `std::invalid_argument` is thrown.
Bytes aesEncrypt(ByteView plain, ByteView key, ByteView iv, Padding padding = Padding::Pkcs7);
/// Throws `DecodeError` for a broken length or padding.
Bytes aesDecrypt(ByteView cipher, ByteView key, ByteView iv, Padding padding = Padding::Pkcs7);

/// Unpredictable bytes from the system.
Bytes strongRandom(std::size_t count);

std::string toBase64(ByteView bytes);
/// Ignores line breaks; throws `DecodeError` for anything else that is not Base64.
Bytes fromBase64(std::string_view text);

/// Two lower-case digits to a byte.
std::string toHex(ByteView bytes);
/// Takes either case; throws `DecodeError` for an odd length or another character.
Bytes fromHex(std::string_view text);

} // namespace zanderly::crypto
