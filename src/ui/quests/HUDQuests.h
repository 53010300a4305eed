#pragma once

#include "ui/hud/HudElement.h"

namespace zanderly::gui {
class GUIScrollView;
struct Swipe;
} // namespace zanderly::gui

namespace zanderly::quests {
class QuestManager;
}

namespace zanderly::ui {

/// The column at the top left beside the shop: a way to the expansions map, and below it the player's questlines,
/// the active ones and those that wait at a giver, highest priority first. A tap opens an active questline, or flies to
/// the giver of an awaiting one and taps it.
class HUDQuests final : public HudElement {
public:
    static constexpr std::string_view QUESTS_SWIPE = "quests_swipe";

    void reinitAfterReload() override;
    void dispose() override;

private:
    void setupGraphics() override;
    void followQuestManager();
    void addMapIcon();
    void updateList();

    bool onSwipeStart(Point stagePoint);
    void onSwipeMove(const gui::Swipe& swipe);
    void onSwipeEnd(const gui::Swipe& swipe);

    Ref<gui::GUIScrollView> _scrollView;
    Ref<gui::GUIContainer> _mapIcon;
    Weak<quests::QuestManager> _questManager;
};

} // namespace zanderly::ui
