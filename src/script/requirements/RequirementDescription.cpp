/*
 * Supplies the default behaviour of requirements: a ready or missing text, an update that passes
 * the text to the icon, and a commit that refuses an unmet condition.
 */
#include "script/requirements/RequirementDescription.h"

#include "base/Text.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"

namespace zanderly::script {

void RequirementDescription::setIconTextUpdater(TextUpdater updater) {
    _iconTextUpdater = std::move(updater);
    // This calls the override of the derived class, without a target, so its state is recomputed
    // as well as the text.
    update();
}

std::string RequirementDescription::getProgressText() const {
    return G::cnt->getLockit(isFullfilled() ? TextIds::READY : TextIds::MISSING);
}

void RequirementDescription::update(const Ref<world::WorldObject>&) {
    // The text is virtual and may read state that an override has just refreshed, hence the rule
    // that overrides call this last.
    if (_iconTextUpdater)
        _iconTextUpdater(getProgressText());
}

bool RequirementDescription::fallback(const Ref<world::IInteractable>&) {
    return false;
}

void RequirementDescription::commit(std::string_view) {
    if (!isFullfilled())
        throw std::invalid_argument("Cannot commit unfullfilled requirement!");
}

void RequirementDescription::addFloatingTexts(std::vector<std::string>&) const {}

std::string MultiRequirementDescription::getProgressText() const {
    return text::format("{}/{}", _available, _required);
}

} // namespace zanderly::script
