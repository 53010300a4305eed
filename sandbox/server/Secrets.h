#pragma once

#include <string>
#include <string_view>

namespace zanderly::sandbox::secrets {

/// Rounds for what a person chose, which could be guessed; a device's secret is random and needs fewer.
inline constexpr int kChosenRounds = 100'000;
inline constexpr int kRandomRounds = 1'000;

/// A salted, slow digest of a secret, which is all the server keeps of it: "pbkdf2-sha256$rounds$salt$digest".
std::string seal(std::string_view secret, int rounds);
/// Whether the secret is the one sealed. A sealed text that cannot be read matches nothing.
bool matches(std::string_view sealed, std::string_view secret);
/// Does the work of `matches` against a secret that nobody has, so that a refusal takes as long whether or not there
/// was anything to compare with.
void matchNothing(std::string_view secret, int rounds);
/// Compares in a time that depends on the lengths alone, so that timing tells nothing of where two texts differ.
bool sameText(std::string_view one, std::string_view other);

/// The SHA-256 digest as 64 lower-case digits, for codes that are random enough not to need salt.
std::string digestHex(std::string_view text);

/// Eight letters and digits from the system's strong random source, each of the 36 equally likely.
std::string newToken();

} // namespace zanderly::sandbox::secrets
