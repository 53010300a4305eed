#pragma once

#include "script/UId.h"
#include "script/behaviours/BaseObjectBehaviour.h"

#include <optional>

namespace zanderly::script {

/// The macros that run on a world object, newest first. With any, the object is busy.
class Macros final : public BaseObjectBehaviour {
public:
    static constexpr std::string_view kKind = "macros";

    using BaseObjectBehaviour::BaseObjectBehaviour;

    /// Reads the owner's record, which is never written back.
    void init() override;

    void push(const UId& uid);
    void queue(const UId& uid);
    /// Removes its first entry.
    void drop(const UId& uid);

    bool busy() const { return !_uids.empty(); }
    std::size_t count() const { return _uids.size(); }
    std::optional<UId> top() const;
    const std::vector<UId>& getUIds() const { return _uids; }

private:
    void markOwnerDirty();

    std::vector<UId> _uids;
};

} // namespace zanderly::script
