#pragma once

#include "base/Text.h"
#include "ui/hud/HudElement.h"

namespace zanderly::shell {
class RewardsEvent;
}

namespace zanderly::ui {

/// Draws nothing: it makes the middle of the screen the place where finds of a collection fly, and shows each drop of
/// them arriving in its collection, one popup to a collection.
class HudCollections final : public HudElement {
public:
    void initialize() override;
    void cleanBeforeReload() override;
    void reinitAfterReload() override;

    /// Of each collection that the drop touches, by element: {old, current}, the count before the drop and the amount
    /// that it brings. Rewards that the player holds already count as added.
    Value summarise(const Value& rewards, bool credited) const;

private:
    void setupGraphics() override {}
    void listen();
    void onRewardsDropped(const shell::RewardsEvent& event);

    /// The collection of each element.
    text::Map<std::string> _collectionOf;
};

} // namespace zanderly::ui
