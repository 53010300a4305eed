#pragma once

#include "script/UId.h"
#include "script/targets/ITarget.h"

namespace zanderly::script {

/// An identifier as a target: it stands for whatever is registered under it at each use.
class TargetUId final : public ITarget {
public:
    explicit TargetUId(UId uid) : _uid(std::move(uid)) {}

    const UId& uid() const { return _uid; }

    bool verify(const Value& filter) override;
    Value instance() const override;
    std::string_view type() const override { return _uid.getType(); }
    Ref<world::WorldObject> worldObject() const override;

private:
    UId _uid;
};

} // namespace zanderly::script
