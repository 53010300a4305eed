#include "script/uris/PersistentSet.h"

#include "script/targets/ITarget.h"

#include <algorithm>

namespace zanderly::script {

std::vector<Ref<ITarget>> PersistentSet::items(std::string_view type) const {
    std::vector<Ref<ITarget>> found = _targets;
    if (!type.empty())
        std::erase_if(found, [type](const Ref<ITarget>& target) { return target->type() != type; });
    return found;
}

bool PersistentSet::has(std::string_view type, const Value& instance) const {
    return std::ranges::any_of(_targets, [&](const Ref<ITarget>& target) {
        return target->type() == type && (instance.isNullish() || target->instance() == instance);
    });
}

void PersistentSet::add(ITarget& target) {
    if (_members.insert(target).second)
        _targets.push_back(target);
}

void PersistentSet::remove(ITarget& target) {
    // A target is listed once, so the search may stop where it finds it rather than read the whole list.
    if (_members.erase(target) > 0)
        _targets.erase(std::ranges::find(_targets, &target, &Ref<ITarget>::get));
}

} // namespace zanderly::script
