#include "sandbox/server/Secrets.h"

#include "base/Crypto.h"
#include "base/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>

namespace zanderly::sandbox::secrets {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltLength = 16;
constexpr std::size_t kDigestLength = 32;
constexpr std::size_t kTokenLength = 8;
constexpr std::string_view kTokenAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
/// The largest multiple of 36 below 256: bytes from here on would favour the first letters.
constexpr unsigned kFairBytes = 252;

Bytes derive(std::string_view secret, ByteView salt, int rounds) {
    Bytes digest(kDigestLength);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), static_cast<int>(digest.size()),
                          reinterpret_cast<unsigned char*>(digest.data())) != 1)
        throw std::runtime_error("The secret cannot be sealed");
    return digest;
}

} // namespace

std::string seal(std::string_view secret, int rounds) {
    const Bytes salt = crypto::strongRandom(kSaltLength);
    return text::format("{}${}${}${}", kScheme, rounds, crypto::toHex(salt),
                        crypto::toHex(derive(secret, salt, rounds)));
}

bool matches(std::string_view sealed, std::string_view secret) {
    const std::vector<std::string> parts = text::split(sealed, "$");
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    int rounds = 0;
    const char* end = parts[1].data() + parts[1].size();
    if (std::from_chars(parts[1].data(), end, rounds).ptr != end || rounds < 1)
        return false;
    try {
        const Bytes expected = crypto::fromHex(parts[3]);
        return sameText(asText(derive(secret, crypto::fromHex(parts[2]), rounds)), asText(expected));
    } catch (const DecodeError&) {
        return false;
    }
}

void matchNothing(std::string_view secret, int rounds) {
    static const Bytes salt = crypto::strongRandom(kSaltLength);
    derive(secret, salt, rounds);
}

bool sameText(std::string_view one, std::string_view other) {
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string digestHex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("The digest cannot be made");
    return crypto::toHex(ByteView(digest, length));
}

std::string newToken() {
    std::string token;
    while (token.size() < kTokenLength)
        for (const unsigned char each : crypto::strongRandom(kTokenLength)) {
            const auto value = static_cast<unsigned>(each);
            if (value < kFairBytes && token.size() < kTokenLength)
                token += kTokenAlphabet[value % kTokenAlphabet.size()];
        }
    return token;
}

} // namespace zanderly::sandbox::secrets
