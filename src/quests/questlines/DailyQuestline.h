#pragma once

#include "quests/questlines/Questline.h"

namespace zanderly::quests {

/// The questline of the day, which the server chooses with the requirements of each quest. It runs until the day's
/// window ends, may come again another day, and pays out what was not yet taken when it runs out of time.
class DailyQuestline final : public Questline {
public:
    explicit DailyQuestline(Value row);

    Ref<gui::GUIContainer> getQuestIcon(double rotation = 0, std::function<void()> onTap = {}) override;
    std::string_view progressNotificationKind() const override { return "daily"; }

    /// A copy of the row whose requirements are the day's.
    Value getQuestData(std::string_view questId) const override;
    bool isTimed() const override { return true; }
    bool isRepeatable() const override { return true; }

protected:
    void setupTimeout() override;
    void onTimeout() override;

private:
    /// The quests that the day left without requirements, reported once each.
    mutable text::Set _reported;
};

} // namespace zanderly::quests
