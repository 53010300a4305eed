/*
 * Runs the random player from the command line, in one of two ways. By default it makes the asked
 * number of moves in one game and then prints what was reached and what was not; with a number of
 * kills it hands over to the killing run and returns that run's exit code. A fault arrives as an
 * exception, and is printed with the seed and the step so that the same game can be played again.
 */
#include "monkey/Kills.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int play(int argc, char** argv) {
    std::uint32_t seed = 1;
    int steps = 1000;
    std::string village = "grown";
    bool verbose = false;
    bool requireReach = false;
    int kills = 0;
    double within = 10;
    int perPlayer = 20;
    CLI::App app("Plays Zanderly at random, and stops at the first fault.");
    app.add_option("--seed", seed, "The same seed plays the same game");
    app.add_option("--steps", steps, "How many moves to make");
    app.add_option("--village", village, "The sample village");
    app.add_flag("--verbose", verbose, "Print every move");
    app.add_flag("--require-reach", requireReach, "Fail unless every screen, page, form and HUD element was seen");
    app.add_option("--kills", kills, "Kill the game this often instead, starting it again over the same files");
    app.add_option("--within", within, "The most real seconds before each kill");
    app.add_option("--per-player", perPlayer, "Kills before a new player starts on new files");
    CLI11_PARSE(app, argc, argv);

    // Declared outside the try so that the handler can print it. Step 0 in a message means that
    // the fault came before the first move, or in a killing run, which does not count here.
    int step = 0;
    try {
        // The options for steps, printing moves and required reach have no effect on this branch.
        if (kills > 0)
            return zanderly::monkey::playAndKill(
                {.seed = seed, .village = village, .kills = kills, .perPlayer = perPlayer, .within = within});
        zanderly::monkey::Monkey monkey(seed, village);
        monkey.start();
        // Moves are numbered from 1, and each printed line is flushed at once, so the moves
        // already made stay visible if the process dies.
        while (++step <= steps)
            if (const std::string_view move = monkey.step(); verbose)
                std::cout << step << ' ' << move << std::endl;
        for (const auto& [what, count] : monkey.reached())
            std::cout << count << '\t' << what << '\n';
        for (const auto& [what, why] : zanderly::monkey::Reach::neverOpened())
            std::cout << "Never opened by the game: " << what << ", as " << why << '\n';
        for (const auto& [what, why] : monkey.reach().elsewhere())
            std::cout << "Not in this village: " << what << ", as " << why << '\n';
        // Unreached places are listed in either case, but they change the exit code only when
        // reach is required.
        if (const std::vector<std::string> missing = monkey.reach().unreached(); !missing.empty()) {
            std::cout << "Unreached:";
            for (const std::string& each : missing)
                std::cout << ' ' << each << ';';
            std::cout << '\n';
            if (requireReach)
                return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "Seed " << seed << ", step " << step << ", " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Catches what play lets through: an exception from before its own try, or one that is not a
    // std::exception. Either way the exit code is 1.
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    } catch (...) {
        std::cerr << "An unknown error\n";
    }
    return 1;
}
