/*
 * Builds an alert path from a local part and an optional parent; the setters return the object for
 * chaining.
 */
#include "economy/alerts/AlertUri.h"

#include "base/Text.h"

namespace zanderly::economy {

// Replaces the local segments, so it must come before join. "a/b" becomes two segments.
AlertUri& AlertUri::add(std::string_view path) {
    const auto segments = text::split(path, "/");
    _local.segments.assign(segments.begin(), segments.end());
    return *this;
}

AlertUri& AlertUri::join(const AlertPath& path) {
    _local.append(path);
    return *this;
}

AlertUri& AlertUri::setParent(Ref<AlertUri> parent) {
    _parent = std::move(parent);
    return *this;
}

AlertPath AlertUri::getGlobal() const {
    // The parent's path comes first and is computed on each call, so later changes to a parent
    // show here.
    return _parent ? _parent->getGlobal().append(_local) : _local;
}

} // namespace zanderly::economy
