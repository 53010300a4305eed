#pragma once

#include "quests/tutorial/steps/TutorialStep.h"

#include <map>

namespace zanderly::gui {
class GUIContainer;
}
namespace zanderly::shell {
class InitializerPerformedEvent;
class ScheduleEvent;
} // namespace zanderly::shell
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {
class RequirementTargetDescriptor;
}

// The step kinds. Elements and targets are held weakly: the screens own them.
namespace zanderly::quests {

using Elements = std::vector<Weak<gui::GUIContainer>>;

/// Tap a world object that can do what the step requires.
class ObjectPerformStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    std::optional<Point> getTargetPosition() const override;
    bool doSave() const override { return true; }
    bool locksInput() const override { return true; }
    bool checkLock(const platform::TouchEvent& touch) override;
    void clean() override;

private:
    void constructed() override;
    void findTarget();
    bool qualifies(world::WorldObject& object);
    bool passesSimulation(world::WorldObject& object) const;
    void centre() const;
    void onTargetLoaded();
    void listenToTarget();
    void forgetTarget();
    void onTargetTapped();
    void onObjectModified(world::WorldObject& object);

    Ref<script::RequirementTargetDescriptor> _descriptor;
    bool _clientAction = false;
    Weak<world::WorldObject> _target;
    /// Each candidate's answer, until the object changes.
    std::map<const world::WorldObject*, std::pair<Weak<world::WorldObject>, bool>> _answers;
};

/// Hold a finger on a control.
class HoldStep : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    bool checkLock(const platform::TouchEvent& touch) override;

protected:
    virtual bool canHold() const = 0;
    void checkCompletion() override;

private:
    Weak<gui::GUIContainer> _element;
};

class HoldHudStep final : public HoldStep {
public:
    using HoldStep::HoldStep;
    Ref<gui::GUIContainer> getLookupContainer() const override;

private:
    bool canHold() const override;
};

class HoldIngameHudStep final : public HoldStep {
public:
    using HoldStep::HoldStep;
    Ref<gui::GUIContainer> getLookupContainer() const override;

private:
    bool canHold() const override;
};

/// Tap a control of the HUD.
class HudPerformStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool doSave() const override { return true; }
    bool checkLock(const platform::TouchEvent& touch) override;
    void clean() override;

private:
    void onTapped() { setCompleted(true); }

    Weak<gui::GUIContainer> _element;
};

/// Open the panel of an object that offers an action.
class IngameHudCreateStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool locksInput() const override { return false; }

protected:
    void checkCompletion() override;
};

/// Perform an action from the in-game HUD: tap a control, or start an initializer.
class IngameHudPerformStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool doSave() const override { return true; }
    bool checkLock(const platform::TouchEvent& touch) override;
    void clean() override;

private:
    bool buttonsLive() const;
    void releaseButtons();
    bool checkButton(const platform::TouchEvent& touch) const;
    bool checkInitializer(const platform::TouchEvent& touch);
    void findInitializerButtons();
    void onTapped() { setCompleted(true); }
    void onPerformed(const shell::InitializerPerformedEvent& event);

    Elements _buttons;
    bool _byInitializer = false;
    bool _holding = false;
};

/// Wait until an action's timer runs out; the player may only speed it up.
class TimeFinishStep : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool doSave() const override { return true; }
    bool checkLock(const platform::TouchEvent& touch) override;
    void setResumed() override { _resumed = true; }
    void setCurrent() override { listen(); }
    void clean() override;

protected:
    virtual std::string_view eventType() const;
    /// Whether, at a restart, the awaited event has already come.
    virtual bool passedBeforeResume() const;
    void checkCompletion() override;
    bool isTargetSchedule(std::string_view initializer, const Value& id) const;

private:
    void listen();
    void onScheduleEvent(const shell::ScheduleEvent& event);

    Elements _speedUps;
    bool _resumed = false;
};

/// Wait until an action has ended.
class ActionFinishStep final : public TimeFinishStep {
public:
    using TimeFinishStep::TimeFinishStep;

private:
    std::string_view eventType() const override;
    bool passedBeforeResume() const override;
};

/// Go from one popup to another.
class PopupOpenStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool doSave() const override { return true; }
    bool locksInput() const override { return false; }

protected:
    void checkCompletion() override;
};

/// Tap a control in one of some popups.
class PopupPerformStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    std::string getHintsContainerId() const override;
    Value getHintsIds() const override;
    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool doSave() const override { return true; }
    bool checkLock(const platform::TouchEvent& touch) override;
    void clean() override;

private:
    bool isNamed(std::string_view popup) const;
    void release();
    void onTapped() { setCompleted(true); }

    Elements _elements;
    Weak<gui::GUIContainer> _popup;
};

/// Set an input of a popup to a wanted value.
class PopupInputStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool checkLock(const platform::TouchEvent& touch) override;
    void clean() override;

protected:
    void checkCompletion() override;

private:
    void evaluate(const Value& value);

    Weak<gui::GUIContainer> _input;
    Weak<gui::GUIContainer> _popup;
    bool _wanted = false;
};

/// An explaining popup that the player touches to go on.
class PopupOverlayStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool doSave() const override { return true; }
    bool locksInput() const override { return false; }

protected:
    void checkCompletion() override;
};

/// The tutorial opens a popup.
class PopupShowStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool doSave() const override { return true; }
    bool checkLock(const platform::TouchEvent& touch) override;

protected:
    void checkCompletion() override;

private:
    void show();

    bool _scheduled = false;
};

/// Close a popup, a book or an object's panel.
class CloseStep final : public TutorialStep {
public:
    CloseStep(TutorialContext& context, Value row);

    bool isPossible() override;
    Ref<gui::GUIContainer> getLookupContainer() const override;
    bool checkLock(const platform::TouchEvent& touch) override;

protected:
    void checkCompletion() override;

private:
    enum class Target { Popup, Hud, IngameHud };

    bool isOpen() const;

    Target _closeTarget;
    Weak<gui::GUIContainer> _element;
};

/// Wait until the drops on the screen have been collected.
class WaitStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool doSave() const override { return true; }
    bool checkLock(const platform::TouchEvent&) override { return true; }
    /// The step lasts until the last piece is home, but its hints ask for a tap only while one still rests.
    bool hintsApply() const override;

protected:
    void checkCompletion() override;
};

/// The tutorial gives the player resources.
class GiveRewardStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    bool doSave() const override { return true; }

protected:
    void checkCompletion() override;

private:
    void give();

    bool _scheduled = false;
};

} // namespace zanderly::quests
