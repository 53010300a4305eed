#pragma once

#include "base/Value.h"
#include "ui/widgets/alerts/AlertReceivers.h"

namespace zanderly::gui {
class GUIScrollView;
class GUIScrollBar;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

class RankingSlot;
class Throbber;

/// A scrolling list of ranked players, which waits for its data behind a spinner. Bound to a page's alert path, it
/// consumes that alert as soon as it is shown.
class RankingAbstractView : public AlertActiveReceiver {
public:
    static constexpr std::string_view SWIPE_ID = "ranking_swipe_id";

    void dispose() override;

protected:
    void init();
    void initScrollView(Point offset, int visibleRows);
    virtual void initScrollBar() {}
    void updateScrollView(int visibleRows);
    virtual void updateView(const Value& data);
    virtual Ref<RankingSlot> getSlot(const Value& entry);
    virtual bool scrollViewSwipeStart(Point stagePoint);

    int _visibleRows = 0;
    Ref<Throbber> _throbber;
    Ref<gui::GUIScrollView> _scrollView;
    Ref<gui::GUIScrollBar> _scrollBar;
};

/// The list of one ranking type, with podium looks for the first three and the player's own row kept below.
class RankingDefaultView : public RankingAbstractView {
public:
    static constexpr int MAX_VISIBLE_POSITIONS = 6;
    static constexpr double OFFSET_Y = 146;

    explicit RankingDefaultView(std::string rankingType, Value data = {})
        : _rankingType(std::move(rankingType)), _initialData(std::move(data)) {}

    bool hasPlayerRow() const;
    bool isWaiting() const;

    void dispose() override;

protected:
    void constructed() override;
    void initScrollBar() override;
    void updateView(const Value& data) override;
    Ref<RankingSlot> getSlot(const Value& entry) override;
    bool scrollViewSwipeStart(Point stagePoint) override;

private:
    void showPlayerRow(const Value& data);

    std::string _rankingType;
    Value _initialData;
    Ref<gui::GUITextField> _status;
    Ref<gui::GUIContainer> _playerRow;
};

} // namespace zanderly::ui
