#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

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

/// Thrown by a seal or a match, in place of its work, while a `Deferral` runs on the thread and has no answer for it.
struct WorkNeeded {};

/// Lets a server that answers under one lock do the slow work of sealing and matching a chosen secret outside it. While
/// a `Deferral` lives, such a seal or match on its thread that it has not worked out throws `WorkNeeded`; the server
/// then undoes what the run did, lets its lock go, calls `workOut`, and runs the message again from its start, when the
/// same question finds its answer waiting. An answer depends on nothing but its question, so a run that reads something
/// else meanwhile (a secret changed, a device gone) asks anew and is never answered for what no longer stands.
class Deferral {
public:
    Deferral();
    ~Deferral();
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;

    /// Does the work that the last run asked for; false if it asked for none.
    bool workOut();
    /// From now on the work is done where it is asked for, as a run that keeps asking must still come to an end.
    void stop() { _stopped = true; }

    /// The deferral of this thread, if one lives and has not stopped.
    static Deferral* current();
    /// The answer if it has been worked out; otherwise nothing, and the question waits for `workOut`.
    std::optional<std::string> answer(char kind, std::string_view one, std::string_view other, int rounds);

private:
    using Question = std::tuple<char, std::string, std::string, int>;

    Deferral* _outer;
    bool _stopped = false;
    std::map<Question, std::string> _answers;
    std::optional<Question> _asked;
};

/// The SHA-256 digest as 64 lower-case digits, for codes that are random enough not to need salt.
std::string digestHex(std::string_view text);

/// Eight letters and digits from the system's strong random source, each of the 36 equally likely.
std::string newToken();

} // namespace zanderly::sandbox::secrets
