#include "fuzz/FuzzedGame.h"

using namespace zanderly;

// Each input is the body of one reply to the long poll: lines of JSON, each an action and its data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    // Whatever a server says, the player's village stays and the game keeps listening.
    fuzzed.keepsTheVillage = true;
    fuzzed.reply(asText({data, size}));
    return 0;
}
