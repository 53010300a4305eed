#pragma once

#include "platform/ExtensionHost.h"

namespace zanderly::sandbox {

/// Stands in for the analytics service: one line of JSON for each call, in a file of the storage that holds one run.
class AnalyticsLog : public platform::NativeExtension {
public:
    static constexpr std::string_view kFileName = "analytics.log";

    static void install();

    Value call(std::string_view function, Value arguments) override;
};

} // namespace zanderly::sandbox
