#pragma once

#include "base/Value.h"
#include "ui/widgets/tips/TipContent.h"

namespace zanderly::ui {

/// What a collection brings in the player's tier, and in the next one.
class TipCollectionRewardsContent final : public TipContent {
public:
    /// The id is that of the collection's initializer, and of its row in "collections".
    TipCollectionRewardsContent(int tier, std::string_view collectionId);

    TipLayout getLayout() const override { return isLastTier() ? TipLayout::BIG_LAYOUT : TipLayout::HUGE_LAYOUT; }
    bool handlesClosing() const override { return false; }

private:
    bool isLastTier() const { return _tier + 1 >= static_cast<int>(_tiers.size()); }
    void build() override;
    Ref<gui::GUIContainer> slot(int tier, int headingText, int perRow) const;
    void addExchanges(double y);

    int _tier;
    std::string _collectionId;
    Value _collection;
    Value _tiers;
};

} // namespace zanderly::ui
