/*
 * Sends seals, matches and the match against nothing through `answerOf`, which does cheap work at
 * once and hands costly work to the thread's active `Deferral`, if there is one. A question
 * without an answer ends the run with `WorkNeeded`; `workOut` then answers it, and the next run
 * finds the answer under the same four values. Tokens and plain digests stay outside this path.
 */
#include "sandbox/server/Secrets.h"

#include "base/Crypto.h"
#include "base/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>
#include <utility>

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

constexpr char kSeal = 's';
constexpr char kMatch = 'm';
constexpr char kNothing = 'n';
constexpr std::string_view kYes = "1";

thread_local Deferral* tCurrent = nullptr;

// Rounds and salt are written beside the digest, so `matchesNow` can repeat the derivation from
// the sealed text alone, even if the round constants have changed since.
std::string sealNow(std::string_view secret, int rounds) {
    const Bytes salt = crypto::strongRandom(kSaltLength);
    return text::format("{}${}${}${}", kScheme, rounds, crypto::toHex(salt),
                        crypto::toHex(derive(secret, salt, rounds)));
}

/// The rounds of a sealed text, or 0 if it cannot be read.
int roundsOf(const std::vector<std::string>& parts) {
    int rounds = 0;
    if (parts.size() != 4 || parts[0] != kScheme)
        return 0;
    const char* end = parts[1].data() + parts[1].size();
    // The number must fill its part and be at least 1. "1000x" stops before the end, and a number
    // too large for an int leaves `rounds` at 0, so both give 0.
    return std::from_chars(parts[1].data(), end, rounds).ptr == end && rounds >= 1 ? rounds : 0;
}

bool matchesNow(std::string_view sealed, std::string_view secret) {
    const std::vector<std::string> parts = text::split(sealed, "$");
    const int rounds = roundsOf(parts);
    if (rounds == 0)
        return false;
    try {
        const Bytes expected = crypto::fromHex(parts[3]);
        return sameText(asText(derive(secret, crypto::fromHex(parts[2]), rounds)), asText(expected));
    } catch (const DecodeError&) {
        return false;
    }
}

void matchNothingNow(std::string_view secret, int rounds) {
    // One salt serves the whole process: the digest is thrown away, and only the time spent on it
    // counts.
    static const Bytes salt = crypto::strongRandom(kSaltLength);
    derive(secret, salt, rounds);
}

/// The work of a question, as its answer.
std::string work(char kind, std::string_view one, std::string_view other, int rounds) {
    if (kind == kSeal)
        return sealNow(one, rounds);
    if (kind == kMatch)
        return matchesNow(one, other) ? std::string(kYes) : std::string();
    matchNothingNow(one, rounds);
    return {};
}

/// The answer, worked out now unless a deferral holds it or is to work it out first. The few rounds of a random
/// secret are done at once: they take less than the run that would be saved.
std::string answerOf(char kind, std::string_view one, std::string_view other, int rounds) {
    Deferral* const deferral = Deferral::current();
    // A sealed text that cannot be read has 0 rounds, so it is refused here without ever becoming
    // a question.
    if (deferral == nullptr || rounds < kChosenRounds)
        return work(kind, one, other, rounds);
    std::optional<std::string> answer = deferral->answer(kind, one, other, rounds);
    if (!answer)
        throw WorkNeeded{};
    return std::move(*answer);
}

} // namespace

// Deferrals nest: the new one takes the thread over and its destructor puts the outer one back.
// They must therefore end on the thread that made them, the latest first.
Deferral::Deferral() : _outer(std::exchange(tCurrent, this)) {}

Deferral::~Deferral() {
    tCurrent = _outer;
}

Deferral* Deferral::current() {
    // A stopped deferral also hides the outer one, so work asked for after `stop` is done in
    // place.
    return tCurrent != nullptr && !tCurrent->_stopped ? tCurrent : nullptr;
}

std::optional<std::string> Deferral::answer(char kind, std::string_view one, std::string_view other, int rounds) {
    Question question{kind, std::string(one), std::string(other), rounds};
    // An empty string is an answer too, as for a failed match; only a missing entry means that the
    // work is still to be done.
    if (const auto found = _answers.find(question); found != _answers.end())
        return found->second;
    // Only the latest question is kept, so a run that needs two new answers takes two rounds of
    // `workOut`.
    _asked = std::move(question);
    return std::nullopt;
}

bool Deferral::workOut() {
    if (!_asked)
        return false;
    // These names refer into `_asked`, which must stay filled until the work is done. If the work
    // throws, the question is still there.
    const auto& [kind, one, other, rounds] = *_asked;
    std::string answer = work(kind, one, other, rounds);
    _answers.insert_or_assign(*std::exchange(_asked, std::nullopt), std::move(answer));
    return true;
}

std::string seal(std::string_view secret, int rounds) {
    return answerOf(kSeal, secret, {}, rounds);
}

bool matches(std::string_view sealed, std::string_view secret) {
    return answerOf(kMatch, sealed, secret, roundsOf(text::split(sealed, "$"))) == kYes;
}

void matchNothing(std::string_view secret, int rounds) {
    answerOf(kNothing, secret, {}, rounds);
}

bool sameText(std::string_view one, std::string_view other) {
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides.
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
            // Bytes 252 to 255 are dropped: 252 % 36 is 0, which would give "a" an eighth byte
            // where "z" has seven. The outer loop draws again for whatever is still short.
            if (value < kFairBytes && token.size() < kTokenLength)
                token += kTokenAlphabet[value % kTokenAlphabet.size()];
        }
    return token;
}

} // namespace zanderly::sandbox::secrets
