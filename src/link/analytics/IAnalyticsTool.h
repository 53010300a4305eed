#pragma once

#include "base/Value.h"

namespace zanderly::link {

/// One receiver of analytics events.
class IAnalyticsTool : public virtual Object {
public:
    virtual void init() = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void sendPlayerId(std::string_view playerId) = 0;
    /// The parameters are a record or null.
    virtual void logEvent(std::string_view event, const Value& parameters, bool isTimed) = 0;
};

} // namespace zanderly::link
