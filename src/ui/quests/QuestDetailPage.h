#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"
#include "gui/grids/IGridSlot.h"

namespace zanderly::ui::quest_detail {

class RequirementSlot;

/// One quest's page of the quest detail popup, a notebook sheet on leather: its title, description, requirements with
/// their progress and, for an open one, a show-me square and a way to complete it at once, and its rewards. It holds
/// its content only while the grid keeps it built.
class QuestDetailSlot final : public gui::GUIContainer, public gui::IGridSlot {
public:
    QuestDetailSlot(Value questData, bool isRewarded) : _questData(std::move(questData)), _isRewarded(isRewarded) {}

    std::string questId() const { return _questData["id"].toText(); }

    void init() override;
    void destroy() override;
    bool isInited() const override { return _isInited; }

private:
    void addRequirements();
    void addRewards();

    Value _questData;
    bool _isRewarded;
    bool _isInited = false;
};

} // namespace zanderly::ui::quest_detail
