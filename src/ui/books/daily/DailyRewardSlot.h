#pragma once

#include "ui/widgets/alerts/AlertReceivers.h"

#include <functional>

namespace zanderly::gui {
class GUITextField;
}

namespace zanderly::ui {

class IDailyRewardStyle;

/// One day's card of the calendar. It answers to the alert of its day, which holds the day's reward until the player
/// collects it.
class DailyRewardSlot final : public AlertInteractiveReceiver {
public:
    explicit DailyRewardSlot(IDailyRewardStyle& style);

    /// A day reached: to collect while its alert waits, else collected.
    void setupPast();
    /// A day to come.
    void setupFuture();
    /// A day of the broken stretch: a tap runs the callback. The last day of the stretch, not to restore, looks like a
    /// day to collect.
    void setupMissing(std::function<void()> callback, bool toRestore = true);
    /// Takes the day's reward, which drops from the card.
    void collect();
    /// A word on the card's lower edge that says when its day is: today, tomorrow.
    void setCaption(std::string_view words);
    std::string caption() const;

    IDailyRewardStyle& style() const { return *_style; }
    void dispose() override;

protected:
    void constructed() override;
    void clearNotify() override;

private:
    void addTapListener(std::function<void()> listener);
    void removeTapListeners();
    Point stagePosition() const { return {derivedX(), derivedY()}; }

    Ref<IDailyRewardStyle> _style;
    Ref<gui::GUIContainer> _caption;
    Ref<gui::GUITextField> _captionText;
    std::function<void()> _callback;
    bool _listening = false;
};

} // namespace zanderly::ui
