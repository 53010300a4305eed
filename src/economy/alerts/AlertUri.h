#pragma once

#include "economy/alerts/AlertPath.h"

namespace zanderly::economy {

/// The part of an alert path that one element of the interface holds, chained to the path of the element around it.
class AlertUri final : public virtual Object {
public:
    /// Replaces the own segments by those of a text such as "profile/badges".
    AlertUri& add(std::string_view path);
    /// Appends to the own segments.
    AlertUri& join(const AlertPath& path);
    AlertUri& setParent(Ref<AlertUri> parent);

    const Ref<AlertUri>& getParent() const { return _parent; }
    const AlertPath& getLocal() const { return _local; }
    /// The segments of all parents, outermost first, and then the own.
    AlertPath getGlobal() const;

    void dispose() { _local = {}; }

private:
    AlertPath _local;
    /// Held, since a path never knows its children and may be all that is left of its element.
    Ref<AlertUri> _parent;
};

} // namespace zanderly::economy
