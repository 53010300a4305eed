#pragma once

#include "ui/books/Page.h"

namespace zanderly::shell {
class ClosingEvent;
}
namespace zanderly::economy {
class DailyRewardChain;
}

namespace zanderly::ui {

class DailyRewardSlot;

/// The left page of the daily rewards spread: how the calendar works, behind the help button.
class DailyRewardsHelpPageContent final : public PageContent {
public:
    void open(int alignment) override;
};

/// The calendar of the daily rewards, a card a day across the whole spread. Leaving it collects whatever waits.
class DailyRewardsPageContent final : public PageContent {
public:
    void open(int alignment) override;
    void close() override;
    void hide() override;
    bool canHandleRequest(const Request& request) const override;
    void handleRequest(const Request& request) override;

    /// Collects every day that waits, each from its own card, unless the book awaits a reload.
    void grantRewards();
    /// In day order; empty before the chain has come.
    const std::vector<Ref<DailyRewardSlot>>& slots() const { return _slots; }

private:
    void build();
    void addSymbols(std::int32_t length, std::int32_t milestone);
    void addCaptions(const economy::DailyRewardChain& chain, std::int32_t length);
    void onHudClosing(const shell::ClosingEvent& event);
    void onBrokenChain();
    void restore();
    void reset();

    Ref<gui::GUIContainer> _calendar;
    std::vector<Ref<DailyRewardSlot>> _slots;
};

} // namespace zanderly::ui
