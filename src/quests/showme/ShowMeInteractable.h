#pragma once

#include "quests/showme/PointingAction.h"

#include <functional>

namespace zanderly::quests {

/// Points at whichever candidate is nearest.
class ShowMeInteractable : public PointingAction {
public:
    void perform() override;
};

/// Points at the nearest candidate, and a tap on it also calls the function, as long as the arrow is there.
class ShowMeInteractableCallback final : public ShowMeInteractable {
public:
    explicit ShowMeInteractableCallback(std::function<void()> callback) : _callback(std::move(callback)) {}

    void perform() override;
    void stopPointing() override;

private:
    std::function<void()> _callback;
    Weak<vexlin::Node> _node;
};

} // namespace zanderly::quests
