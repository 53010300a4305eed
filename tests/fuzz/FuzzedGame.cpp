#include "fuzz/FuzzedGame.h"

#include "app/Main.h"
#include "link/session/ClientToServer.h"
#include "platform/Loop.h"
#include "shell/G.h"
#include "world/village/VillageManager.h"

#include <filesystem>
#include <iostream>

namespace zanderly {
namespace {

constexpr std::string_view kVillage = "grown";
/// Ten seconds of the game's time; a load takes less than two.
constexpr int kPatientFrames = 300;
constexpr int kFramesAfterReply = 4;
constexpr std::size_t kExchangesKept = 32;

bool isPlayable() {
    return G::main && G::main->isLoadingBarCompleted && G::village && G::village->registered();
}

bool isWaitingPoll(const ScriptedHttp::Exchange& exchange) {
    return exchange.isOpen() && exchange.request.body.find("\"long_poll\"") != std::string::npos;
}

} // namespace

FuzzedGame& FuzzedGame::instance() {
    static FuzzedGame* const game = new FuzzedGame;
    return *game;
}

FuzzedGame::FuzzedGame() {
    platform.http.onRequest = [this, served = std::move(platform.http.onRequest)](ScriptedHttp::Exchange& exchange) {
        if (!intercept || !intercept(exchange))
            served(exchange);
    };
    game.start(std::string(kVillage));
}

void FuzzedGame::reply(std::string_view body) {
    awaitVillage();
    for (int frame = 0; frame < kPatientFrames; ++frame, platform.frame()) {
        const auto poll = std::ranges::find_if(platform.http.exchanges, isWaitingPoll);
        if (poll != platform.http.exchanges.end()) {
            poll->respond(body);
            platform.frame(kFramesAfterReply);
            return;
        }
    }
    startOver();
}

void FuzzedGame::reload(const std::function<void()>& meanwhile) {
    platform::loop().runTurn([&] {
        G::c2s->reloadOnNextFrame();
        if (meanwhile)
            meanwhile();
    });
    platform.frame();
    awaitVillage();
}

void FuzzedGame::awaitVillage() {
    if (!playUntilVillage(kPatientFrames))
        startOver();
    platform.http.forgetEnded(kExchangesKept);
}

void FuzzedGame::refuseErrors() {
    const std::vector<std::string> errors = platform.takeErrors();
    if (errors.empty())
        return;
    for (const std::string& error : errors)
        std::cerr << "Uncaught: " << error << '\n';
    std::abort();
}

bool FuzzedGame::playUntilVillage(int frames) {
    for (int frame = 0; frame < frames; ++frame, platform.frame()) {
        // The errors and problems are the reports that bad data is allowed to cost.
        platform.takeErrors();
        game.takeProblems();
        if (game.device().showing)
            game.device().dismiss();
        if (isPlayable())
            return true;
    }
    return false;
}

void FuzzedGame::startOver() {
    if (keepsTheVillage) {
        std::cerr << "The village did not come back, or the game stopped listening to the server\n";
        std::abort();
    }
    // Worth a look: bad data may cost a report, but not the game.
    std::cerr << "The village did not come back; starting over\n";
    game.quit();
    // A new player on this device, with none of the old one's files: what is left of them would ask after the rest.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(platform::storage().root(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    try {
        game.start(std::string(kVillage));
    } catch (const std::exception& error) {
        std::cerr << "The game cannot start over: " << error.what() << '\n';
        std::abort();
    }
    if (!playUntilVillage(kPatientFrames)) {
        std::cerr << "The game started over without a village\n";
        std::abort();
    }
}

} // namespace zanderly
