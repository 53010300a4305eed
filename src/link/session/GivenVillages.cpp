/*
 * Detects a server that gives its first village again after the player has played on it. For each
 * server and identity, a preference holds a few marks of the first state, its tutorials, and
 * whether play has changed it. `receive` judges each state given against that entry, and
 * `notePlay` records the first difference seen in play. `_first` and `_played` mirror the entry in
 * memory, so that storage is read only when something may have changed.
 */
#include "link/session/GivenVillages.h"

#include "base/Json.h"
#include "base/Text.h"
#include "extensions/Device.h"
#include "extensions/Preferences.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/BuildConfig.h"
#include "shell/Config.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"
#include "shell/TextIds.h"

namespace zanderly::link {
namespace {

constexpr std::string_view kPreference = "given_villages";
constexpr std::string_view kTutorials = "tutorials";
/// Of servers and players beyond these, the ones first remembered are forgotten.
constexpr std::size_t kMostRemembered = 16;
/// What play changes in any village and a server that keeps it never takes back all at once.
constexpr std::string_view kMarks[] = {shell::GameEnum::LEVEL, shell::GameEnum::XP, shell::GameEnum::GOLD,
                                       shell::GameEnum::PREMIUM};

Value marksOf(const Value& playerState) {
    const Value marks = Value::list();
    // A missing mark counts as 0, and the order is that of `kMarks`: level 2, no experience, 50
    // gold and 5 premium give [2, 0, 50, 5].
    for (const std::string_view mark : kMarks)
        marks.push(playerState["properties"][mark].orElse(0).toNumber());
    return marks;
}

bool sameMarks(const Value& one, const Value& other) {
    // Comparing the encoded texts works because both lists hold plain numbers in the same order.
    return json::encode(one) == json::encode(other);
}

} // namespace

std::string GivenVillages::key() const {
    return text::format("{} {}", BuildConfig::serverAddress(), G::cfg->identityId().toText());
}

Value GivenVillages::load() const {
    try {
        const Value entries = json::decode(extensions::Device::preferences().readString(kPreference, "{}"));
        return entries.isRecord() ? entries : Value::record();
    } catch (const DecodeError&) {
        // An unreadable preference counts as an empty one, so the memory starts over.
        return Value::record();
    }
}

void GivenVillages::store(const Value& entries) const {
    while (entries.size() > kMostRemembered)
        entries.erase(std::string(entries.fields().toVector().front().key.text()));
    extensions::Device::preferences().writeString(kPreference, json::encode(entries));
}

void GivenVillages::receive(const Value& playerState) {
    if (_trusted)
        return;
    const Value entries = load();
    const Value entry = entries[key()];
    const Value marks = marksOf(playerState);
    if (!entry.isRecord() || !entry["first"].isList()) {
        // The tutorials are cloned so that the entry and the state in play do not share one value.
        entries.set(
            key(),
            Value::record(
                {{"first", marks}, {kTutorials, playerState[kTutorials].clone()}, {"played", false}, {"lost", false}}));
        store(entries);
    } else if (sameMarks(entry["first"], marks) && (entry["played"].truthy() || entry["lost"].truthy())) {
        // The server has given the first village again: what it says of the tutorial is of the village it lost.
        playerState.set(kTutorials, entry[kTutorials].clone());
        // `lost` outlives `played`: if the first village comes yet again without play in between,
        // its tutorials are restored once more, but the player is not told twice.
        if (entry["played"].truthy()) {
            entry.set("lost", true);
            G::villageInited.addOnce(this, &GivenVillages::tell);
        }
        entry.set("played", false);
        store(entries);
    } else if (entry["played"].truthy()) {
        // The marks differ from the first, so the server did keep the village. The flag is reset
        // for this state, and `notePlay` sets it again at the next answer if the marks still
        // differ.
        entry.set("played", false);
        store(entries);
    }
    // At first contact `entry` still holds what was read before the store, which is no record, so
    // the fresh marks are used.
    _first = entry.isRecord() ? entry["first"] : marks;
    _played = false;
}

void GivenVillages::notePlay() {
    if (_trusted || _played || !_first.isList() || !G::playerState.isRecord() ||
        sameMarks(_first, marksOf(G::playerState)))
        return;
    // Set before the lookup, so that later calls return at once even if no entry is found.
    _played = true;
    const Value entries = load();
    if (const Value entry = entries[key()]; entry.isRecord()) {
        entry.set("played", true);
        store(entries);
    }
}

void GivenVillages::forget() {
    const Value entries = load();
    entries.erase(key());
    store(entries);
    // Without a list in `_first`, `notePlay` does nothing until the next state is received.
    _first = Value();
    _played = false;
}

void GivenVillages::tell() {
    G::dialogMgr->addDialog(
        {.title = G::cnt->getLockit(TextIds::NEW_VILLAGE_GIVEN),
         .message = LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::SERVER_KEEPS_NO_VILLAGE),
                                                      {Value(BuildConfig::serverAddress())}),
         .buttons = {G::cnt->getLockit(TextIds::OK)}});
}

} // namespace zanderly::link
