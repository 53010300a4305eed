#include "Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    std::uint32_t seed = 1;
    int steps = 1000;
    std::string village = "grown";
    bool verbose = false;
    CLI::App app("Plays Zanderly at random, and stops at the first fault.");
    app.add_option("--seed", seed, "The same seed plays the same game");
    app.add_option("--steps", steps, "How many moves to make");
    app.add_option("--village", village, "The sample village");
    app.add_flag("--verbose", verbose, "Print every move");
    CLI11_PARSE(app, argc, argv);

    int step = 0;
    try {
        zanderly::monkey::Monkey monkey(seed, village);
        while (++step <= steps)
            if (const std::string_view move = monkey.step(); verbose)
                std::cout << step << ' ' << move << std::endl;
        for (const auto& [what, count] : monkey.reached())
            std::cout << count << '\t' << what << '\n';
    } catch (const std::exception& error) {
        std::cerr << "Seed " << seed << ", step " << step << ", " << error.what() << '\n';
        return 1;
    }
}
