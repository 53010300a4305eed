#include "monkey/Errands.h"

#include "app/Main.h"
#include "economy/purchases/IAPManager.h"
#include "monkey/Monkey.h"
#include "platform/Storage.h"
#include "sandbox/store/StandInStore.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "world/village/VillageManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace zanderly::monkey {
namespace {

using Choice = sandbox::StandInStore::Choice;
using social::Authorization;

/// The store's packs and the items that sell them.
constexpr std::pair<std::string_view, std::string_view> kPacks[] = {
    {"gems_small", "gems_small_pack"},
    {"gems_large", "gems_large_pack"},
    {"offer_hourglasses", "hourglass_offer"},
};
/// Of six answers to the store, the player pays four times, cancels once and refuses once.
constexpr Choice kAnswers[] = {Choice::Pay, Choice::Pay, Choice::Pay, Choice::Pay, Choice::Cancel, Choice::Refuse};
constexpr std::string_view kPassword = "Seven long words";
constexpr std::string_view kName = "Rowan";

bool playsOwnVillage() {
    return G::main && G::main->isLoadingBarCompleted && G::village && G::village->registered() && G::stateMgr &&
           G::stateMgr->isInNormalMode();
}

} // namespace

Errands::Errands(Monkey& monkey, std::uint32_t seed, std::string address)
    : _monkey(monkey), _random(seed), _address(std::move(address)) {}

std::string_view Errands::step() {
    if (_monkey.game().store().question())
        return below(3) == 0 ? answerStore() : "";
    if (!playsOwnVillage())
        return "";
    switch (below(12)) {
    case 0: return purchase();
    case 1: return account();
    case 2:
    case 3:
    case 4: return tutorial();
    default: return "";
    }
}

std::string_view Errands::purchase() {
    const auto [packet, item] = kPacks[below(std::size(kPacks))];
    const Ref<economy::IAPPacket> pack = G::iapMgr->getIAPPacket(Value(packet));
    if (!pack)
        throw std::runtime_error(text::format("The store sells no {}", packet));
    // As a tap on the pack in the premium shop does; the tutorial on a new village would keep that tap from the shop.
    G::iapMgr->showPurchaseDialog(*pack, economy::IAPManager::ITEM_TABLES[0], item, {}, {});
    return "ask the store";
}

std::string_view Errands::answerStore() {
    const Choice choice = kAnswers[below(std::size(kAnswers))];
    _monkey.game().store().answer(choice);
    return choice == Choice::Pay ? "pay the store" : "turn the store down";
}

std::string_view Errands::account() {
    if (!G::authorization)
        return "";
    social::AuthorizationProcess& registration = G::authorization->registration();
    social::AuthorizationProcess& reset = G::authorization->passwordReset();
    // What the forms send, as a player types into them; a registered account goes on to reset its password.
    if (registration.status() == Authorization::AUTH_VERIFICATION) {
        registration.proceed({.email = _address});
        return "ask to register";
    }
    if (registration.status() == Authorization::AUTH_REGISTRATION) {
        registration.proceed({.email = _address,
                              .password = std::string(kPassword),
                              .token = mailedToken(),
                              .name = std::string(kName)});
        return "register";
    }
    if (reset.status() == Authorization::AUTH_SECRET_VERIFICATION) {
        reset.proceed({.email = _address});
        return "ask to reset the password";
    }
    if (reset.status() == Authorization::AUTH_SECRET_RESET) {
        reset.proceed({.email = _address, .password = std::string(kPassword), .token = mailedToken()});
        return "reset the password";
    }
    return "";
}

std::string_view Errands::tutorial() {
    // By touch, as random play follows it, but also where the step leaves the rest of the game open.
    return _monkey.leadOnInTutorial(true) ? "follow the tutorial" : "";
}

std::string Errands::mailedToken() const {
    const std::filesystem::path mail = platform::storage().root() / "server" / "mail";
    std::vector<std::filesystem::path> mails;
    if (std::filesystem::is_directory(mail))
        for (const auto& entry : std::filesystem::directory_iterator(mail))
            mails.push_back(entry.path());
    if (mails.empty())
        return {};
    std::ifstream file(std::ranges::max(mails));
    const std::string body{std::istreambuf_iterator<char>(file), {}};
    std::smatch found;
    return std::regex_search(body, found, std::regex("token=([a-z0-9]{8})")) ? found[1].str() : std::string();
}

} // namespace zanderly::monkey
