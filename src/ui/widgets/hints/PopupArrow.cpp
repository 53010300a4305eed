/*
 * Adds a pointing arrow to the parent when at least one of the given ids has an initializer whose
 * mark is set.
 */
#include "ui/widgets/hints/PopupArrow.h"

#include "quests/showme/Arrow.h"
#include "script/initializers/Initializer.h"

#include <algorithm>

namespace zanderly::ui {

bool PopupArrow::showArrow(const std::vector<std::string>& ids, vexlin::Node& parent, const PointerPlace& place) const {
    const auto isMarked = [this](const std::string& id) {
        const auto found = _initializers.find(id);
        // An id without an initializer counts as unmarked, so after a clean no arrow appears.
        return found != _initializers.end() && found->second->getMark();
    };
    if (std::ranges::none_of(ids, isMarked))
        return false;
    const auto arrow = make<quests::Arrow>();
    place.applyTo(*arrow);
    parent.addChild(*arrow);
    return true;
}

} // namespace zanderly::ui
