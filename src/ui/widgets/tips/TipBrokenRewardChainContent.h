#pragma once

#include "base/Value.h"
#include "ui/widgets/tips/TipContent.h"

namespace zanderly::ui {

/// Offers to buy back the missed days of a daily reward chain, or to start it over.
class TipBrokenRewardChainContent final : public TipContent {
public:
    /// Takes the chain's `skippedSteps` and its restore cost.
    TipBrokenRewardChainContent(int skippedSteps, Value restoreCost, Callback restore, Callback reset)
        : _skippedSteps(skippedSteps), _restoreCost(std::move(restoreCost)), _restore(std::move(restore)),
          _reset(std::move(reset)) {}

    TipLayout getLayout() const override { return TipLayout::BIG_LAYOUT_WIDE; }

private:
    void build() override;

    int _skippedSteps;
    Value _restoreCost;
    Callback _restore;
    Callback _reset;
};

} // namespace zanderly::ui
