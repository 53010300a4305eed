#pragma once

#include "link/analytics/AnalyticsPlayer.h"

namespace zanderly::script {

/// Answers the analytics from the player's properties, `G::property`.
class PlayerForAnalytics final : public link::AnalyticsPlayer {
public:
    Value level() const override;
    bool convert() override;
};

} // namespace zanderly::script
