#pragma once

#include "base/Object.h"
#include "base/Signal.h"

#include <string>
#include <string_view>

namespace zanderly::interaction {

/// What the locks ask of the quests and hear from them. The quest manager is one, and gives itself to the lock manager
/// when it is made.
class QuestProgress : public virtual Object {
public:
    /// A quest started anew; restored ones are not announced.
    Signal<const std::string&> questStarted;
    /// A quest's requirements are all met.
    Signal<const std::string&> questCompleted;
    /// A questline completed or ran out of time.
    Signal<const std::string&> questlineCompleted;

    /// Unknown quests are neither active nor complete.
    virtual bool isQuestActive(std::string_view questId) const = 0;
    virtual bool isQuestComplete(std::string_view questId) const = 0;
    virtual bool isQuestlineCompleted(std::string_view questlineId) const = 0;
};

} // namespace zanderly::interaction
