#include "sandbox/store/StoreKeys.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace zanderly::sandbox {

struct StoreKeys::Pair {
    EVP_PKEY* key = nullptr;
    ~Pair() { EVP_PKEY_free(key); }
};

namespace {

struct Context {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(context); }
};

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

StoreKeys::StoreKeys() : _pair(std::make_unique<Pair>()) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    const bool made = context && EVP_PKEY_keygen_init(context) == 1 && EVP_PKEY_keygen(context, &_pair->key) == 1;
    EVP_PKEY_CTX_free(context);
    if (!made)
        throw std::runtime_error("The stand-in store could not draw its keys");
}

StoreKeys::~StoreKeys() = default;

Bytes StoreKeys::publicKey() const {
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(_pair->key, &der);
    if (length <= 0)
        throw std::runtime_error("The stand-in store could not write its public key");
    Bytes bytes(der, der + length);
    OPENSSL_free(der);
    return bytes;
}

Bytes StoreKeys::sign(std::string_view text) const {
    const Context signing;
    std::size_t length = 0;
    if (EVP_DigestSignInit(signing.context, nullptr, nullptr, nullptr, _pair->key) != 1 ||
        EVP_DigestSign(signing.context, nullptr, &length, bytesOf(text), text.size()) != 1)
        throw std::runtime_error("The stand-in store could not sign a receipt");
    Bytes signature(length);
    if (EVP_DigestSign(signing.context, signature.data(), &length, bytesOf(text), text.size()) != 1)
        throw std::runtime_error("The stand-in store could not sign a receipt");
    signature.resize(length);
    return signature;
}

bool StoreKeys::verify(ByteView publicKey, std::string_view text, ByteView signature) {
    const unsigned char* der = publicKey.data();
    Pair key{d2i_PUBKEY(nullptr, &der, static_cast<long>(publicKey.size()))};
    if (!key.key)
        return false;
    const Context checking;
    return EVP_DigestVerifyInit(checking.context, nullptr, nullptr, nullptr, key.key) == 1 &&
           EVP_DigestVerify(checking.context, signature.data(), signature.size(), bytesOf(text), text.size()) == 1;
}

} // namespace zanderly::sandbox
