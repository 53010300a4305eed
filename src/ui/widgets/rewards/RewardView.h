#pragma once

#include "base/Value.h"
#include "gui/buttons/TriggerBase.h"
#include "gui/text/Alignment.h"

namespace zanderly::ui {

class IRewardView;
class Tooltip;

/// Shows a pair [id, amount] of a resource list, whose id names a resource or an object template.
///
///     add(make<RewardView>(pair)->setSize(120).setText("buttons_30").allowInfo().create(), kRewardAt);
class RewardView : public gui::TriggerBase {
public:
    /// Where and how the amount is written: `{.customText = "3/5"}`.
    struct Label {
        /// The top left corner of its box.
        Point at{-11, 0};
        gui::HAlign hAlign = gui::HAlign::Left;
        gui::VAlign vAlign = gui::VAlign::Bottom;
        /// In place of "x" and the amount.
        std::string customText;
        bool onlyAboveOne = false;
        /// Of its box, which is as wide as three quarters of the picture unless a width is given.
        double height = 45;
        double width = 0;
    };

    explicit RewardView(Value reward);

    RewardView& setSize(double size);
    RewardView& allowAlpha();
    /// A finger on the picture shows its tooltip.
    RewardView& allowInfo();
    RewardView& setBackground(std::string_view assetName);
    RewardView& setText(std::string_view style) { return setText(style, Label{}); }
    RewardView& setText(std::string_view style, Label label);
    RewardView& create();

    void grayOut(double contrast = 0.7, double brightness = 0.15);
    void clearGrayOut();

    std::string id() const { return _reward[0].toText(); }
    int amount() const { return _reward[1].toInt32(); }

    void dispose() override;

protected:
    std::vector<Ref<vexlin::Node>> touchNodes() const override;
    void onTouchBegin(const platform::TouchEvent& touch) override;
    void onTouchEnd(const platform::TouchEvent& touch) override;

private:
    void addLabel();
    void closeTooltip();

    Value _reward;
    Ref<IRewardView> _picture;
    std::string _background;
    std::string _textStyle;
    Label _label;
    bool _allowInfo = false;
    Weak<Tooltip> _tooltip;
};

} // namespace zanderly::ui
