#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <unordered_set>

namespace zanderly::script {

class ITarget;

/// The targets that persist at one address of the URI tree, in the order of their coming.
class PersistentSet final : public virtual Object {
public:
    /// The set, true for an addition, and the target. Fires even when the target was, or was not, there already.
    Signal<PersistentSet&, bool, ITarget&> changed;

    /// The targets of that type, or all of them.
    std::vector<Ref<ITarget>> items(std::string_view type = {}) const;
    /// Whether there is a target of that type and, if one is given, with that instance.
    bool has(std::string_view type, const Value& instance = nullptr) const;

private:
    friend class Uris;

    void add(ITarget& target);
    void remove(ITarget& target);

    std::vector<Ref<ITarget>> _targets;
    std::unordered_set<Ref<ITarget>> _members;
};

} // namespace zanderly::script
