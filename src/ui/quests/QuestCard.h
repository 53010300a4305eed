#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "gui/GUIContainer.h"
#include "gui/scroll/IScrollView.h"

#include <optional>

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::quests {
class Questline;
}

namespace zanderly::ui::questline {

class QuestAnimationCompleteHandler;
class RequirementSlot;

/// One quest's card in the questline popup's carousel: locked, active with the live progress of each requirement, or
/// completed. Its look is decided when it is built, and its completion animation raises the popup's reward signal at
/// the moment of the reward.
class QuestSlot final : public gui::GUIContainer, public gui::IScrollableItem {
public:
    QuestSlot(Value questData, quests::Questline& questline, Signal<const std::string&>& onRewardGranted);

    const Value& questData() const { return _questData; }
    std::string questId() const { return _questData["id"].toText(); }
    void isFirstActive(bool firstActive) { _isFirstActive = firstActive; }

    void show() override;
    void hide() override;
    /// Plays the completion animation, which grants the reward halfway, and calls back at its end.
    void animateComplete(std::function<void()> callback);
    void dispose() override;

private:
    enum class State { Locked, Active, Completed };

    State state() const;
    void build();
    void clearContent();
    void addRequirements();
    void setupAttachment();
    /// Over the requirement buttons, beside the idle hand where it points.
    void placeToDo();
    void openDetail();

    Ref<gui::GUIImage> _questGiverImg;
    Ref<gui::GUIImage> _questGiverContainer;
    Value _questData;
    Ref<quests::Questline> _questline;
    Signal<const std::string&>& _onRewardGranted;
    bool _isFirstActive = false;
    Ref<QuestAnimationCompleteHandler> _animHandler;
    Ref<gui::GUIContainer> _container;
    std::vector<Ref<RequirementSlot>> _requirementSlots;
    /// Where the idle hand stands: over the requirement buttons, beneath the words over them.
    Ref<gui::GUIContainer> _hintHolder;
    Ref<gui::GUITextField> _toDo;
    std::optional<double> _hintX;
    bool _shown = false;
};

} // namespace zanderly::ui::questline
