#pragma once

#include "gui/Elements.h"

namespace zanderly::behaviours {
class AnimalCondition;
class ControllerAnimal;
} // namespace zanderly::behaviours
namespace zanderly::gui {
class GUIProgressBar;
}
namespace zanderly::platform {
class Timeline;
}
namespace zanderly::script {
class Initializer;
}

namespace zanderly::ui {

/// An animal's trust on the way to its release, the release button, and a line on how the animal is doing.
class AnimalMainSlot final : public gui::GUIContainer {
public:
    /// Without a release initializer the release button does nothing. The claim, when given, collects what the animal
    /// holds before its release is offered, so that the player sees those coins apart from the release's rewards.
    AnimalMainSlot(behaviours::ControllerAnimal& animal, Ref<script::Initializer> release,
                   Ref<script::Initializer> claim);

    /// Does nothing while a fresh gain of trust is filling the bar.
    void update();
    /// In the panel's units.
    Point trustIconPosition() const { return position() + _trustIcon->position(); }

private:
    void constructed() override;
    void addBar();
    void addReleaseButtons();
    void addConditionLine();
    void prepareRelease();
    void animateIncome(std::int32_t income);

    void show(std::int32_t trust);
    void showProgress(std::int32_t trust);
    void showMood(const Ref<behaviours::AnimalCondition>& condition);
    void showConditionLine(const Ref<behaviours::AnimalCondition>& condition, std::int32_t trust);
    void showRelease(bool possible);

    void openRelease();
    void showReleaseRewards();
    void showConditions();
    void hideConditions() { discard(_conditionPanel); }
    std::int32_t releaseTrust() const;

    Ref<behaviours::ControllerAnimal> _animal;
    Ref<script::Initializer> _initializer;
    Ref<script::Initializer> _claim;
    Ref<gui::GUIProgressBar> _bar;
    Ref<gui::GUIImage> _trustIcon;
    std::string _iconName;
    Ref<gui::GUITextField> _progressText;
    Ref<gui::GUITextField> _titleText;
    Ref<gui::GUITrigger> _lockedRelease;
    Ref<gui::GUIContainer> _unlockedRelease;
    Ref<platform::Timeline> _pulse;
    Ref<gui::GUIContainer> _conditionLine;
    Ref<gui::GUITextField> _conditionText;
    Ref<gui::GUIContainer> _conditionPanel;
    bool _updateLock = false;
};

} // namespace zanderly::ui
