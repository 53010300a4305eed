#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

#include <functional>

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

class RewardView;

/// The look of one day's card of the calendar, in each of its four states.
class IDailyRewardStyle : public virtual Object {
public:
    /// A reward to collect now.
    virtual void setupActive() = 0;
    /// A day to come.
    virtual void setupInactive() = 0;
    virtual void setupCollected() = 0;
    /// A missed day.
    virtual void setupMissing() = 0;
    virtual gui::GUIContainer& getContainer() = 0;
    /// On the card's background, which takes the card's touches.
    virtual void addListener(std::string_view type, Object* owner, std::function<void()> listener) = 0;
    virtual void removeListener(std::string_view type, const Object* owner) = 0;
    /// The day's number, from 1, as text.
    virtual const std::string& day() const = 0;
};

/// An ordinary day: its number over the reward, torn off once collected.
class DailyRewardStyleNormal : public gui::GUIContainer, public IDailyRewardStyle {
public:
    DailyRewardStyleNormal(std::string day, Value reward)
        : DailyRewardStyleNormal(std::move(day), std::move(reward), Kind::Normal) {}

    void setupActive() override { apply(State::Active); }
    void setupInactive() override { apply(State::Inactive); }
    void setupCollected() override { apply(State::Collected); }
    void setupMissing() override { apply(State::Missing); }
    gui::GUIContainer& getContainer() override { return *this; }
    void addListener(std::string_view type, Object* owner, std::function<void()> listener) override;
    void removeListener(std::string_view type, const Object* owner) override;
    const std::string& day() const override { return _day; }

    void dispose() override;

    enum class State { Active, Inactive, Collected, Missing };
    enum class Shown { None, AsItIs, Colour, Grey };
    /// What a state shows on a card.
    struct Look {
        const char* background;
        /// Empty for none.
        const char* dayStyle;
        Shown reward;
        bool beams;
        bool tick;
    };
    /// Where a kind of card puts its parts.
    struct Layout {
        Size dayBox;
        Point dayAt;
        Point tickAt;
        Point rewardAt;
        double rewardSize;
        bool amountOnlyAboveOne;
        bool beams;
        /// Whether the larger "_big" pictures are drawn reduced to the card.
        bool reduceBig;
    };

    /// What the card shows now.
    State state() const { return _state; }

protected:
    enum class Kind { Normal, Milestone, Final };

    DailyRewardStyleNormal(std::string day, Value reward, Kind kind)
        : _day(std::move(day)), _pair(std::move(reward)), _kind(kind) {}

    void constructed() override;

private:
    const Layout& layout() const;
    const Look& look(State state) const;
    void redrawBackground(std::string_view name);
    void apply(State state);

    std::string _day;
    Value _pair;
    Kind _kind;
    State _state = State::Inactive;
    Ref<gui::GUIImage> _background;
    Ref<gui::GUIContainer> _beams;
    Ref<RewardView> _reward;
    Ref<gui::GUITextField> _dayText;
    Ref<gui::GUIImage> _tick;
};

/// A milestone day: its prize larger, in beams of light while it waits.
class DailyRewardStyleMilestone : public DailyRewardStyleNormal {
public:
    DailyRewardStyleMilestone(std::string day, Value reward)
        : DailyRewardStyleNormal(std::move(day), std::move(reward), Kind::Milestone) {}

protected:
    DailyRewardStyleMilestone(std::string day, Value reward, Kind kind)
        : DailyRewardStyleNormal(std::move(day), std::move(reward), kind) {}
};

/// The last day of the chain, the grand prize.
class DailyRewardStyleFinal final : public DailyRewardStyleMilestone {
public:
    DailyRewardStyleFinal(std::string day, Value reward)
        : DailyRewardStyleMilestone(std::move(day), std::move(reward), Kind::Final) {}
};

} // namespace zanderly::ui
