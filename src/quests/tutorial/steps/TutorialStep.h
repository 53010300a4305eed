#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Value.h"

#include <optional>

namespace zanderly::gui {
class GUIContainer;
}
namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::quests {

class TutorialContext;

/// The step kinds, as the content's `type` names them. A kind that is not here is an "object" step.
namespace TutorialStepTypes {
inline constexpr std::string_view OBJECT = "object";
inline constexpr std::string_view HOLD_HUD = "hud_hold";
inline constexpr std::string_view HUD_PERFORM = "hud_perform";
inline constexpr std::string_view HOLD_INGAMEHUD_STEP = "honey_hold";
inline constexpr std::string_view INGAME_HUD_CREATE = "honey_create";
inline constexpr std::string_view INGAME_HUD_PERFORM = "honey_perform";
inline constexpr std::string_view TIME_FINISH = "time_finish";
inline constexpr std::string_view ACTION_FINISH = "action_finish";
inline constexpr std::string_view POPUP_OPEN = "popup_open";
inline constexpr std::string_view POPUP_PERFORM = "popup_perform";
inline constexpr std::string_view POPUP_INPUT = "popup_input";
inline constexpr std::string_view POPUP_OVERLAY = "popup_overlay";
inline constexpr std::string_view POPUP_SHOW = "popup_show";
inline constexpr std::string_view CLOSE = "close";
inline constexpr std::string_view WAIT = "wait";
inline constexpr std::string_view GIVE_REWARD = "give_reward";
} // namespace TutorialStepTypes

/// One thing the player is asked to do, from a row of "tutorial_steps". Kinds say whether it can be shown now, when it
/// is done, which touches its lock keeps from the game, and where its controls and hints are found.
class TutorialStep : public virtual Object {
public:
    TutorialStep(TutorialContext& context, Value row);

    /// Fires with the step each time it is marked done.
    Signal<TutorialStep&> completedSignal;

    const Value& row() const { return _row; }
    Value getImg() const { return _row["img"]; }
    Value getTextId() const { return _row["text_id"]; }
    virtual std::string getHintsContainerId() const { return _row["id"].toText(); }
    virtual Value getHintsIds() const { return _row["hints"]; }
    /// Whether its hints still ask for something the player can do; a hint that cannot be followed goes.
    virtual bool hintsApply() const { return true; }

    void setCompleted(bool completed);
    bool isCompleted();
    virtual bool isPossible() { return true; }
    virtual Ref<gui::GUIContainer> getLookupContainer() const { return nullptr; }
    virtual std::optional<Point> getTargetPosition() const { return std::nullopt; }
    virtual bool doSave() const { return false; }
    virtual bool locksInput() const { return _row["locked"].truthy(); }
    /// True keeps the touch from the game.
    virtual bool checkLock(const platform::TouchEvent&) { return false; }
    /// The chain was taken up again from the saved count with this step current.
    virtual void setResumed() {}
    /// It has become the chain's current step.
    virtual void setCurrent() {}
    std::string getStepId() const { return _cleaned ? "null" : _row["id"].toText(); }
    virtual void clean();

protected:
    virtual void checkCompletion() {}
    TutorialContext& context() const { return *_context; }
    bool completedFlag() const { return _completed; }
    bool cleaned() const { return _cleaned; }

private:
    Weak<TutorialContext> _context;
    Value _row;
    bool _completed = false;
    bool _cleaned = false;
};

/// Makes the kind that the row's `type` names.
namespace TutorialStepFactory {
Ref<TutorialStep> createStep(TutorialContext& context, const Value& row);
}

} // namespace zanderly::quests
