#pragma once

#include "base/Signal.h"
#include "economy/alerts/AlertPath.h"
#include "ui/widgets/alerts/AlertReceivers.h"

namespace zanderly::quests {
class Achievement;
class AchievementGroup;
} // namespace zanderly::quests

namespace zanderly::ui {

/// One group of achievements on a page: the first one not yet done with its progress, the first done one whose
/// reward waits with a button to collect it, or the whole group finished, to share.
class AchievementGroupSlot final : public AlertInteractiveReceiver {
public:
    /// Under the page's alert path.
    AchievementGroupSlot(std::string groupId, economy::AlertPath pagePath)
        : _groupId(std::move(groupId)), _basePath(std::move(pagePath)) {}

    /// After the player collected a reward here.
    Signal<> onCollected;

    /// Shows the group's present achievement afresh.
    void update();
    /// None once the group is finished, or while the achievements have not come.
    const Ref<quests::Achievement>& present() const { return _present; }
    bool showsReward() const { return _collect != nullptr; }

    void dispose() override;

protected:
    void constructed() override;
    void notify() override;

private:
    enum class View { InProgress, ReadyToCollect };

    void collect();
    void showActive(View view);
    void showFinished();
    void addHeading(std::string_view glow, double rosetteFit);
    void addProgress();
    void addRosettes(std::size_t presentIndex);
    void addRewards();

    std::string _groupId;
    economy::AlertPath _basePath;
    Ref<quests::AchievementGroup> _group;
    Ref<quests::Achievement> _present;
    Ref<gui::GUIContainer> _collect;
};

} // namespace zanderly::ui
