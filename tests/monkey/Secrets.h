#pragma once

#include "base/Object.h"

#include <set>
#include <string>
#include <vector>

namespace zanderly {
struct FakeSystem;
}

namespace zanderly::monkey {

class Transcript;

/// Keeps the passwords and tokens that were typed or given to the game, and finds any of them in what the game
/// writes down: its log, the system's debug lines and the analytics file.
class Secrets {
public:
    explicit Secrets(FakeSystem& system);
    ~Secrets();

    /// Too short a text could be found by chance, and is not kept.
    void keep(const std::string& secret);
    /// Listens to the log of the game that runs now, whose end forgets every sink.
    void listen();
    /// What was written since the last look that holds a secret. Call before the debug lines are taken.
    std::vector<std::string> leaks();

private:
    std::vector<std::string> leaksIn(const std::string& written, std::string_view where) const;

    FakeSystem& _system;
    Ref<Transcript> _transcript;
    std::set<std::string> _secrets;
    std::uintmax_t _analyticsSeen = 0;
};

} // namespace zanderly::monkey
