#include "base/Json.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/ValueMutator.h"
#include "shell/G.h"

using namespace zanderly;

// Each input spoils the village's own player state, which the server then hands to the client at a reload.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    static const Value original = G::playerState.clone();
    const Value state = ValueMutator({data, size}).mutate(original);
    fuzzed.awaitVillage();
    // After the snapshot that announcing a reload takes, so that the spoilt state is the one that is loaded.
    fuzzed.reload([&] { fuzzed.game.server().saveVillage(json::encode(state)); });
    return 0;
}
