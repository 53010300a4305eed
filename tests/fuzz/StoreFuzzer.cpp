#include "base/Crypto.h"
#include "base/Json.h"
#include "extensions/PlayPayment.h"
#include "fuzz/FuzzedGame.h"
#include "platform/Loop.h"
#include "platform/Storage.h"
#include "sandbox/store/StandInStore.h"

using namespace zanderly;

namespace {

namespace Store = extensions::PlayPayment;

constexpr std::string_view kLevels[] = {
    Store::PRODUCT_INFO_SUCCESS,
    Store::PRODUCT_INFO_INVALID_ID,
    Store::TRANSACTION_STATE_PURCHASED,
    Store::VERIFIED_TRANSACTION_FINISHED,
    Store::TRANSACTION_REMOVED,
    Store::DENIED,
    Store::USER_ID,
};
/// Long enough for the purchase to reach the local server and its verdict to come back.
constexpr int kFramesAnswered = 12;

/// What the first byte of an input asks for; the rest is the text that it is about.
enum class Way : std::uint8_t {
    /// The store sends a status event whose code is the text, of the level that the first byte's higher bits pick.
    Status,
    /// The store's own file of purchases paid and not yet consumed is the text, read when the game asks about the
    /// products: the store then signs what it finds and hands it over.
    KeptFile,
    /// One kept purchase whose signed description is the text, so that the server's check gets past the signature.
    KeptPurchase,
    /// A receipt that the text is the sealed record of, under no real signature.
    Sealed,
    Count,
};

std::string keptPurchase(std::string_view purchase) {
    return json::encode(Value::record(
        {{"unconsumed",
          Value::list({Value::record({{"product", "gems_small"}, {"order", "0a1b2c3d"}, {"purchase", purchase}})})}}));
}

void speak(std::string code, std::string_view level) {
    sandbox::StandInStore& store = FuzzedGame::instance().game.store();
    platform::loop().runTurn([&] { store.sendStatus(std::move(code), std::string(level)); });
}

void handOverKept(const std::string& file) {
    sandbox::StandInStore& store = FuzzedGame::instance().game.store();
    platform::storage().writeText(sandbox::StandInStore::kFileName, file);
    platform::loop().runTurn([&] { store.call("request", Value::list({Value::list({"gems_small"})})); });
}

} // namespace

// Each input is one answer of the stand-in store to the running village, which the game takes to the local server
// when it carries a receipt, and which the server then checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    // Whatever the store says, the village stays and the game keeps listening.
    fuzzed.keepsTheVillage = true;
    if (size == 0)
        return 0;
    fuzzed.awaitVillage();
    const std::string text(asText({data + 1, size - 1}));
    constexpr auto kWays = static_cast<std::uint8_t>(Way::Count);
    const auto way = static_cast<Way>(data[0] % kWays);
    if (way == Way::Status)
        speak(text, kLevels[data[0] / kWays % std::size(kLevels)]);
    else if (way == Way::KeptFile)
        handOverKept(text);
    else if (way == Way::KeptPurchase)
        handOverKept(keptPurchase(text));
    else
        speak("gems_small#" + crypto::toBase64(asBytes(text)), Store::TRANSACTION_STATE_PURCHASED);
    fuzzed.platform.frame(kFramesAnswered);
    // What was handed over is spent either way, so that the next input starts from a store with nothing kept.
    platform::storage().remove(sandbox::StandInStore::kFileName);
    fuzzed.refuseErrors();
    return 0;
}
