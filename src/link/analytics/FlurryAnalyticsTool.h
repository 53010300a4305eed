#pragma once

#include "link/analytics/IAnalyticsTool.h"

namespace zanderly::platform {
class ExtensionContext;
}

namespace zanderly::link {

/// Passes everything on to the analytics service's extension, whose "init" must answer true. Without it, it only logs.
class FlurryAnalyticsTool : public IAnalyticsTool {
public:
    static constexpr std::string_view kExtensionId = "com.quindle.Analytics";

    void init() override;
    void startSession() override;
    void endSession() override;
    void sendPlayerId(std::string_view playerId) override;
    void logEvent(std::string_view event, const Value& parameters, bool isTimed) override;

private:
    void call(std::string_view function, std::initializer_list<Value> arguments = {});

    /// Empty where the service is not supported.
    Ref<platform::ExtensionContext> _client;
};

} // namespace zanderly::link
