#pragma once

#include "base/Value.h"
#include "shell/managers/ManagerBase.h"

#include <map>

namespace zanderly::quests {

class TutorialChain;
class TutorialContext;
class TutorialTrigger;

/// `G::tutorial`: runs the tutorial's chains, which lead the player through the game step by step.
///
/// The content as read here. A row of "tutorials" is a chain: `id`, `steps` (ids of "tutorial_steps" rows, in order),
/// an optional `trigger` {type, data} that starts it ("hud" with "book" or "shop", "popup" with a popup name,
/// "tutorial" with the id of a chain that must be complete, "honey" with [initializer type, id] offered unlocked by
/// the open object panel), `blend` ("full", "top", "bottom", "left" or "right": the dimming and the summary's place)
/// and `text_id` (the summary's title). A row of "tutorial_steps": `id`, `type` (a list whose first element is the
/// kind: "object", "hud_hold", "hud_perform", "honey_hold", "honey_create", "honey_perform", "time_finish",
/// "action_finish", "popup_open", "popup_perform", "popup_input", "popup_overlay", "popup_show", "close", "wait",
/// "give_reward"; for "object" the whole list is a requirement type), `target` (by kind), `img` and `text_id` (the
/// summary's slot), `hints` (ids of "tutorial_hints" rows; for "popup_perform" over several popups, one list per
/// popup), `locked` and optional `fallbacks` (step ids). A row of "tutorial_hints": `id`, `type` ("hint" and up to
/// three direction parts for a cloud, otherwise a hand gesture and an optional "left"), `position` ([x, y] from the
/// top left, negative from the far edge, or [anchor, x, y] with anchor "center", "target" or a container id) and
/// `text_id` for a cloud. The player state's `tutorials` maps a chain id to the number of its steps done.
class Tutorial final : public shell::ManagerBase {
public:
    Tutorial();

    /// Starts the chain unless it runs. Forced, it tells the server that the chain has begun, and shows its first step.
    void showChain(std::string_view chainId, bool forceUpdate = false);

    const Ref<TutorialContext>& context() const { return _context; }
    /// Notes a count of the chain that goes to the server.
    void noteTold(std::string_view chainId, std::int32_t count);
    /// The highest count of each chain told to the server since the village was given, sent or still to be sent: a
    /// snapshot of the village that holds the play holds these with it.
    const Value& toldCounts() const { return _told; }
    /// The running chain, or none.
    Ref<TutorialChain> chain(std::string_view chainId) const;
    std::vector<Ref<TutorialChain>> runningChains() const;

private:
    void abstractInitialize() override;
    void abstractUninitialize() override;
    void abstractRegister() override;
    void abstractUnregister() override;

    void resumeOrWait(const Value& row, const Value& saved);
    void onChainCompleted(const std::string& chainId);
    void onChainFailed(const std::string& chainId, const std::string& error);
    void report(std::string_view chainId, std::string_view problem) const;

    Ref<TutorialContext> _context;
    std::map<std::string, Ref<TutorialChain>, std::less<>> _chains;
    /// The triggers that wait; each cleans itself as it fires.
    std::vector<Ref<TutorialTrigger>> _triggers;
    Value _told = Value::record();
};

} // namespace zanderly::quests
