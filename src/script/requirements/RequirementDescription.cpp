#include "script/requirements/RequirementDescription.h"

#include "base/Text.h"
#include "link/Content.h"
#include "shell/G.h"

namespace zanderly::script {

namespace {

constexpr int kMetText = 2;
constexpr int kUnmetText = 3;

} // namespace

void RequirementDescription::setIconTextUpdater(TextUpdater updater) {
    _iconTextUpdater = std::move(updater);
    update();
}

std::string RequirementDescription::getProgressText() const {
    return G::cnt->getLockit(isFullfilled() ? kMetText : kUnmetText);
}

void RequirementDescription::update(const Ref<world::WorldObject>&) {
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
