#pragma once

#include <algorithm>
#include <string>
#include <string_view>

/// The `containerId`s by which the tutorial's steps and hints find the controls they point at: a contract between the
/// content, the tutorial and the screens that carry the controls. A control carries one of the names below, or the id
/// of a content row after a prefix (the content packer knows which tables). The packer refuses a tutorial that names
/// anything else, so this header includes nothing but the standard library: the packer reads it too.
namespace zanderly::ControlIds {

inline constexpr std::string_view ACCEPT = "accept";
inline constexpr std::string_view ADD_SLOT = "add_slot";
inline constexpr std::string_view AMOUNT = "amount";
inline constexpr std::string_view ANIMAL_INFO = "animal_info";
inline constexpr std::string_view ANIMAL_TRUST = "animal_trust";
inline constexpr std::string_view APPLY_CODE = "apply_code";
inline constexpr std::string_view BIN = "bin";
inline constexpr std::string_view BOOSTS = "boosts";
inline constexpr std::string_view BUY = "buy";
inline constexpr std::string_view BUY_SPECIAL = "buy_special";
inline constexpr std::string_view BUY_TRADER = "buy_trader";
inline constexpr std::string_view CANCEL = "cancel";
inline constexpr std::string_view CLOSE = "close";
inline constexpr std::string_view CLOUD = "cloud";
inline constexpr std::string_view COLLECT = "collect";
inline constexpr std::string_view DECLINE = "decline";
inline constexpr std::string_view EQUIPMENT = "equipment";
inline constexpr std::string_view EXPAND = "expand";
inline constexpr std::string_view EXPANSIONS_MAP = "expansions_map";
inline constexpr std::string_view GIFT = "gift";
inline constexpr std::string_view HASTEN = "hasten";
inline constexpr std::string_view HELP = "help";
inline constexpr std::string_view HIRE = "hire";
inline constexpr std::string_view MAIN_TAB = "main";
inline constexpr std::string_view MAP_BOTTOM_EDGE = "map_bottom_edge";
inline constexpr std::string_view MAP_TOP_EDGE = "map_top_edge";
inline constexpr std::string_view MASTERY = "mastery";
inline constexpr std::string_view MODIFIERS = "modifiers";
inline constexpr std::string_view NEXT = "next";
inline constexpr std::string_view PREMIUM = "premium";
inline constexpr std::string_view PREVIOUS = "previous";
inline constexpr std::string_view RANKING_TAB = "ranking";
inline constexpr std::string_view RELEASE = "release";
inline constexpr std::string_view RELEASE_LOCKED = "release_locked";
inline constexpr std::string_view SELECT = "select";
inline constexpr std::string_view SELL = "sell";
inline constexpr std::string_view SEND_MAIL = "send_mail";
inline constexpr std::string_view SEND_SMS = "send_sms";
inline constexpr std::string_view SHOP = "shop";
inline constexpr std::string_view SHOW = "show";
inline constexpr std::string_view SKIP = "skip";
inline constexpr std::string_view SPEED_UP = "speed_up";
inline constexpr std::string_view SPEND = "spend";
inline constexpr std::string_view STASH = "stash";
inline constexpr std::string_view STOP_SPIN = "stop_spin";
inline constexpr std::string_view TRADE = "trade";
inline constexpr std::string_view UNLOCK = "unlock";
inline constexpr std::string_view UPGRADE = "upgrade";

/// Every name above, in their order: a new name goes in both places.
// clang-format off
inline constexpr std::string_view NAMED[] = {
    ACCEPT, ADD_SLOT, AMOUNT, ANIMAL_INFO, ANIMAL_TRUST, APPLY_CODE, BIN, BOOSTS, BUY, BUY_SPECIAL, BUY_TRADER,
    CANCEL, CLOSE, CLOUD, COLLECT, DECLINE, EQUIPMENT, EXPAND, EXPANSIONS_MAP, GIFT, HASTEN, HELP, HIRE, MAIN_TAB,
    MAP_BOTTOM_EDGE, MAP_TOP_EDGE, MASTERY, MODIFIERS, NEXT, PREMIUM, PREVIOUS, RANKING_TAB, RELEASE,
    RELEASE_LOCKED, SELECT, SELL, SEND_MAIL, SEND_SMS, SHOP, SHOW, SKIP, SPEED_UP, SPEND, STASH, STOP_SPIN, TRADE,
    UNLOCK, UPGRADE,
};
// clang-format on
static_assert(std::ranges::is_sorted(NAMED) && std::ranges::adjacent_find(NAMED) == std::end(NAMED),
              "NAMED stands in the order of the names, each once");

/// What a hint's position may stand on besides a control: the middle of the screen, or the step's target.
inline constexpr std::string_view ANCHOR_CENTER = "center";
inline constexpr std::string_view ANCHOR_TARGET = "target";

/// The prefixes of the controls that are named after something that varies.
inline constexpr std::string_view CONTRACT_PREFIX = "hire_";
inline constexpr std::string_view PLOT_PREFIX = "plot_";
inline constexpr std::string_view PORTRAIT_PREFIX = "portrait_";
inline constexpr std::string_view TAB_PREFIX = "tab_";
inline constexpr std::string_view VOTE_PREFIX = "vote_";

/// A control's name from its prefix and what follows it.
inline std::string named(std::string_view prefix, std::string_view rest) {
    return std::string(prefix).append(rest);
}

} // namespace zanderly::ControlIds
