#pragma once

#include "script/UId.h"
#include "script/behaviours/BaseObjectBehaviour.h"

#include <optional>

namespace zanderly::behaviours {

/// The macros that run on a world object, newest first. With any, the object is busy.
class Macros final : public script::BaseObjectBehaviour {
public:
    static constexpr std::string_view kKind = "macros";

    using BaseObjectBehaviour::BaseObjectBehaviour;

    /// Reads the owner's record, which is never written back.
    void init() override;

    void push(const script::UId& uid);
    void queue(const script::UId& uid);
    /// Removes its first entry.
    void drop(const script::UId& uid);

    bool busy() const { return !_uids.empty(); }
    std::size_t count() const { return _uids.size(); }
    std::optional<script::UId> top() const;
    const std::vector<script::UId>& getUIds() const { return _uids; }

private:
    void markOwnerDirty();

    std::vector<script::UId> _uids;
};

} // namespace zanderly::behaviours
