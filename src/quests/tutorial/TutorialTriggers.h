#pragma once

#include "base/Value.h"

namespace zanderly::quests {

class TutorialContext;

/// The trigger types of a chain's `trigger`.
namespace TutorialTriggerTypes {
inline constexpr std::string_view HUD_TRIGGER = "hud";
inline constexpr std::string_view POPUP_TRIGGER = "popup";
inline constexpr std::string_view TUTORIAL_TRIGGER = "tutorial";
inline constexpr std::string_view INGAME_HUD_TRIGGER = "honey";
} // namespace TutorialTriggerTypes

/// Starts a chain that has not begun when the game reaches what the chain teaches. It listens to the context's
/// updates after the chains, fires once and cleans itself.
class TutorialTrigger : public virtual Object {
public:
    TutorialTrigger(TutorialContext& context, Value row);

    void clean();

protected:
    void constructed() override;
    virtual bool isFullfilled() const { return false; }
    const TutorialContext& context() const { return *_context; }
    Value data() const { return _row["trigger"]["data"]; }

private:
    void check();

    Weak<TutorialContext> _context;
    Value _row;
};

namespace TriggerFactory {
/// Throws "Unsupported trigger type!" for a type that is none of `TutorialTriggerTypes`.
Ref<TutorialTrigger> createTrigger(TutorialContext& context, const Value& row);
} // namespace TriggerFactory

} // namespace zanderly::quests
