/*
 * Wraps OpenSSL's MD5, AES-128-CBC and random bytes, and converts bytes to and from Base64 and
 * hexadecimal. Both AES directions share one routine that answers with nothing when the cipher
 * rejects the data, and each caller turns that into its own exception. Other failures of the
 * library become a runtime error.
 */
#include "base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace zanderly::crypto {
namespace {

constexpr std::size_t kMd5Size = 16;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The cryptography library failed");
}

int lengthOf(std::size_t size) {
    // Half the range, because the library counts its output in int as well: 2^30 bytes make about
    // 1.43 billion Base64 characters, which still fit.
    if (size > std::numeric_limits<int>::max() / 2)
        throw std::length_error("The data is too long for the cryptography library");
    return static_cast<int>(size);
}

std::optional<Bytes> runAes(bool encrypting, ByteView input, ByteView key, ByteView iv, Padding padding) {
    // The library reads both through bare pointers, with no length to stop it.
    if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize)
        throw std::invalid_argument("An AES key and its vector are sixteen bytes each");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypting));
    EVP_CIPHER_CTX_set_padding(cipher.get(), padding == Padding::Pkcs7);

    // Padding adds between 1 and 16 bytes: 16 bytes of input become 32, and an empty input becomes
    // 16.
    Bytes output(input.size() + kAesBlockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), lengthOf(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail))
        return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

struct Md5::State {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Md5::Md5() : _state(std::make_unique<State>()) {
    require(_state->context && EVP_DigestInit_ex(_state->context.get(), EVP_md5(), nullptr));
}

// Defaulted here because State is complete only in this file, and the unique_ptr needs that to
// delete it.
Md5::~Md5() = default;

void Md5::update(ByteView bytes) {
    require(EVP_DigestUpdate(_state->context.get(), bytes.data(), bytes.size()));
}

Bytes Md5::finish() {
    Bytes digest(kMd5Size);
    require(EVP_DigestFinal_ex(_state->context.get(), digest.data(), nullptr));
    return digest;
}

Bytes md5(ByteView bytes) {
    Md5 digest;
    digest.update(bytes);
    return digest.finish();
}

std::string md5Hex(ByteView bytes) {
    return toHex(md5(bytes));
}

Bytes aesEncrypt(ByteView plain, ByteView key, ByteView iv, Padding padding) {
    if (auto cipher = runAes(true, plain, key, iv, padding))
        return std::move(*cipher);
    throw std::invalid_argument("Without padding, only whole blocks can be enciphered");
}

Bytes aesDecrypt(ByteView cipher, ByteView key, ByteView iv, Padding padding) {
    if (auto plain = runAes(false, cipher, key, iv, padding))
        return std::move(*plain);
    throw DecodeError("The data cannot be deciphered");
}

Bytes strongRandom(std::size_t count) {
    Bytes bytes(count);
    // Compared with 1 because the call can also return -1, which would count as true.
    require(RAND_bytes(bytes.data(), lengthOf(count)) == 1);
    return bytes;
}

std::string toBase64(ByteView bytes) {
    // Four characters for every three bytes begun, and one for the terminating zero that the
    // library writes but does not count: 4 bytes need 9, cut to 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), lengthOf(bytes.size()))));
    return std::string(asText(text));
}

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == '\r' || c == '\n'; });
    // Padding is thus optional. If nothing but padding is left, npos + 1 wraps to 0 and the whole
    // text is erased.
    digits.erase(digits.find_last_not_of('=') + 1);
    if (digits.size() % 4 == 1 || digits.find_first_not_of(kAlphabet) != std::string::npos)
        throw DecodeError("The text is not Base64");

    // The decoder counts padding as zero bytes, so the true size is worked out first. TWE= has 3
    // digits and gives 2 bytes, though 3 are decoded.
    const std::size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    Bytes bytes(digits.size());
    require(EVP_DecodeBlock(bytes.data(), asBytes(digits).data(), lengthOf(digits.size())) >= 0);
    bytes.resize(size);
    return bytes;
}

std::string toHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

Bytes fromHex(std::string_view text) {
    Bytes bytes;
    // The length is tested before two characters are read. The parser must stop exactly after
    // both, so 4g, which stops after one, is refused.
    for (; !text.empty(); text.remove_prefix(2))
        if (text.size() < 2 ||
            std::from_chars(text.data(), text.data() + 2, bytes.emplace_back(), 16).ptr != text.data() + 2)
            throw DecodeError("The text is not hexadecimal");
    return bytes;
}

} // namespace zanderly::crypto
