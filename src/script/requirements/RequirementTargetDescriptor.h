#pragma once

#include "base/Value.h"
#include "script/uris/UriPath.h"

namespace zanderly::script {

class ExecutionContext;
class ITarget;

/// What a requirement listens for. Its type is the segments of a URI followed by details ["stack", key, value], which
/// the running script must meet; its target is a filter for the source of the notification.
class RequirementTargetDescriptor final : public virtual Object {
public:
    RequirementTargetDescriptor(Value type, Value target) : _type(std::move(type)), _target(std::move(target)) {}

    /// Splits the type. Call it before `getUri`, `holds` and `getStackKVs`.
    RequirementTargetDescriptor& fillUriDetails();

    const Uri& getUri() const { return _uri; }
    /// Without a context, the details are tested in the schedule that is running.
    bool holds(ITarget& target, const Ref<ExecutionContext>& context = nullptr) const;
    /// A record {key: {value: true}} of the stack details; null if there are none.
    Value getStackKVs() const;

    const Value& getType() const { return _type; }
    const Value& getTarget() const { return _target; }

private:
    Value _type;
    Value _target;
    Uri _uri;
    std::vector<Value> _details;
};

} // namespace zanderly::script
