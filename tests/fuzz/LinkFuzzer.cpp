#include "fuzz/FuzzedGame.h"
#include "platform/Loop.h"
#include "platform/desktop/CommandLine.h"
#include "ui/books/Books.h"

#include <sstream>

using namespace zanderly;

namespace {

/// Long enough for a book to open at the link's page and its first request to be answered.
constexpr int kFramesFollowed = 20;
constexpr int kFramesToClose = 5;

} // namespace

// Each input is the text that follows `--open` on the command line: the options are read as the program reads them,
// and the running village follows the link as it follows one given at its start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    // A link may open a book, but never cost the village.
    fuzzed.keepsTheVillage = true;
    fuzzed.awaitVillage();
    // What the shell hands over ends at the first NUL, as an argument does.
    const std::string written(asText({data, size}));
    const char* const arguments[] = {"zanderly", "--open", written.c_str()};
    platform::CommandLine line("zanderly", "The game");
    std::ostringstream help;
    try {
        if (!line.parse(static_cast<int>(std::size(arguments)), arguments, help))
            return 0;
    } catch (const std::exception&) {
        // The program says what is wrong with the option and ends.
        return 0;
    }
    if (!line.options().link.empty())
        fuzzed.platform.invoke(line.options().link);
    fuzzed.platform.frame(kFramesFollowed);
    platform::loop().runTurn([] { ui::closeCurrentBook(); });
    fuzzed.platform.frame(kFramesToClose);
    fuzzed.refuseErrors();
    return 0;
}
