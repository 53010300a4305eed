#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace zanderly::monkey {

class Monkey;

/// What the kill monkey keeps in flight beside random play, so that kills fall in the middle of it: purchases through
/// the stand-in store, a registration and then password resets through the account forms' processes, and the next
/// step of the tutorial. Each step makes at most one move of one errand.
class Errands {
public:
    /// The account registers under that address.
    Errands(Monkey& monkey, std::uint32_t seed, std::string address);

    /// Answers the name of the move made, or nothing.
    std::string_view step();

private:
    int below(std::size_t bound) { return static_cast<int>(_random() % bound); }

    std::string_view purchase();
    std::string_view answerStore();
    std::string_view account();
    std::string_view tutorial();

    /// The code of the newest mail, which the server sent for the last request.
    std::string mailedToken() const;

    Monkey& _monkey;
    std::mt19937 _random;
    std::string _address;
};

} // namespace zanderly::monkey
