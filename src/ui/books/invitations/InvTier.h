#pragma once

#include "base/Value.h"
#include "ui/widgets/alerts/AlertReceivers.h"

#include <functional>

namespace zanderly::gui {
class GUITextField;
}
namespace zanderly::platform {
class Timeline;
}

namespace zanderly::ui {

class RewardView;

/// One reward tier on the invitations page: the first reward and its amount on the left of the trunk, the friends it
/// takes on the right. Its reward pulses while it waits at the row's alert path, and a tap collects it.
class InvTier final : public AlertInteractiveReceiver {
public:
    static constexpr std::string_view CURRENT_STYLE = "describe_36";
    static constexpr std::string_view DEFAULT_STYLE = "book_text_36";

    explicit InvTier(Value tier) : _tier(std::move(tier)) {}

    /// The callback runs after the player has collected the tier.
    InvTier& create(std::function<void()> onCollected);
    /// Highlights the texts while this is the next tier to reach and has not been collected.
    void update(bool current);

    bool isCollected() const;
    std::string id() const { return _tier["id"].toText(); }
    double value() const { return _tier["value"].toNumber(); }
    const Value& tier() const { return _tier; }
    const std::string& textStyle() const { return _style; }
    RewardView& reward() const { return *_reward; }
    bool isPulsing() const;

    void dispose() override;

protected:
    void notify() override;
    void clearNotify() override;
    void updateCompleted() override;

private:
    void onTap();
    void setStyle(std::string_view style);
    void grayReward();

    Value _tier;
    Ref<RewardView> _reward;
    Ref<platform::Timeline> _pulse;
    Ref<gui::GUITextField> _amount;
    Ref<gui::GUITextField> _value;
    std::string _style;
    std::function<void()> _onCollected;
    bool _listening = false;
};

} // namespace zanderly::ui
