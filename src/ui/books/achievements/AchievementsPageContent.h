#pragma once

#include "ui/books/Page.h"

namespace zanderly::ui {

class AchievementGroupSlot;

/// A page of the achievements chapter: up to two groups, each with its present achievement. A left page carries the
/// chapter's heading, a right one the button to the games service's own achievements.
class AchievementsPageContent final : public PageContent {
public:
    explicit AchievementsPageContent(std::vector<std::string> groupIds) : _groupIds(std::move(groupIds)) {}

    void open(int alignment) override;
    void close() override;
    bool hasValidUri() const override;

    const std::vector<std::string>& groupIds() const { return _groupIds; }
    const std::vector<Ref<AchievementGroupSlot>>& slots() const { return _slots; }

private:
    /// Turns to the first spread with a reward to collect, if there is one.
    void showNextAchievement();

    std::vector<std::string> _groupIds;
    std::vector<Ref<AchievementGroupSlot>> _slots;
};

} // namespace zanderly::ui
