#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::quests {

/// Waits for a lock of content to open, then calls back with its id. An open lock calls back at once, while it is
/// made. Until its owner cleans it, a lock that closes and opens again calls again.
class QuestLock final : public virtual Object {
public:
    using Callback = std::function<void(const std::string& id)>;

    QuestLock(std::string id, Value lock, Callback callback);

    const std::string& getId() const { return _id; }
    /// May be called twice.
    void clean();

private:
    void constructed() override;
    /// Answers whether the lock is open.
    bool check();

    std::string _id;
    Value _lock;
    Callback _callback;
    bool _listening = false;
};

} // namespace zanderly::quests
