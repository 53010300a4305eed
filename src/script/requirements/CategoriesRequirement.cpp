/*
 * Counts the world objects that have all the wanted categories, and looks for partial matches when
 * there are too few. Each update fetches the matches anew, and getObject() then hands them out one
 * by one. A fallback fills a separate list of candidates, from which getCandidates() takes as many
 * as are still missing. The category data also supplies the icon and, optionally, a behaviour that
 * replaces the usual text and fallback.
 */
#include "script/requirements/CategoriesRequirement.h"

#include "link/Content.h"
#include "script/language/ScriptHost.h"
#include "shell/G.h"
#include "shell/ObjectUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectUtil.h"

namespace zanderly::script {

namespace {

using Objects = world::CategoryCache::Objects;

/// The first picture that any of the categories has.
std::string iconOf(const std::vector<std::string>& categories) {
    for (const std::string& id : categories) {
        if (const Value image = G::cnt->getData(T::CATEGORIES, id)["img"]; image.truthy())
            return image.toText();
    }
    return {};
}

/// Appends the objects of each smaller set of the categories that still has a picture, once for each way to reach it.
void collectCandidates(const std::vector<std::string>& categories, Objects& candidates) {
    // Works depth first: [a, b, c] leads to [b, c], then [c] and [b], then [a, c] and so on. [c]
    // is thus reached through both [b, c] and [a, c].
    for (std::ptrdiff_t leftOut = 0; leftOut < std::ssize(categories); ++leftOut) {
        std::vector<std::string> fewer = categories;
        fewer.erase(fewer.begin() + leftOut);
        // The empty set has no picture either, so this check also ends the recursion.
        if (iconOf(fewer).empty())
            continue;
        std::ranges::copy(G::categories->getObjectsWithCategories(fewer), std::back_inserter(candidates));
        collectCandidates(fewer, candidates);
    }
}

} // namespace

std::vector<std::string> toCategoryList(const Value& categories) {
    return shell::ArrayUtil::arrayToStringVector(categories.isList() ? categories : Value::list({categories}));
}

CategoriesRequirement::CategoriesRequirement(const Value& categories, std::int32_t required)
    : MultiRequirementDescription(iconOf(toCategoryList(categories)), required),
      _categoryList(toCategoryList(categories)) {
    // The first category with a behaviour record wins, and those after it are not looked at.
    for (const std::string& id : _categoryList) {
        if (const Value behaviour = G::cnt->getData(T::CATEGORIES, id)["behaviour"]; behaviour.isRecord()) {
            _customBehaviour.emplace(id, behaviour);
            break;
        }
    }
}

void CategoriesRequirement::constructed() {
    MultiRequirementDescription::constructed();
    update();
}

Ref<world::WorldObject> CategoriesRequirement::getObject() {
    return _resultIndex < _satisfiesObjects.size() ? _satisfiesObjects[_resultIndex++] : nullptr;
}

Objects CategoriesRequirement::getCandidates() const {
    // With 5 required and 3 available, 2 are missing, but a single candidate limits the result to
    // 1. A surplus gives 0 instead of a negative count.
    const auto missing = std::clamp<std::ptrdiff_t>(getRequired() - getAvailable(), 0, std::ssize(_candidates));
    return {_candidates.begin(), _candidates.begin() + missing};
}

void CategoriesRequirement::update(const Ref<world::WorldObject>& object) {
    // Handing out starts again from the first match, as the list below is replaced.
    _resultIndex = 0;
    _satisfiesObjects = G::categories->getObjectsWithCategories(_categoryList);
    if (object) {
        // Objects at equal distance keep the order in which the cache returned them.
        std::ranges::stable_sort(_satisfiesObjects, {}, [origin = object->getPosition()](const auto& other) {
            return distance(origin, other->getPosition());
        });
    }
    // The count has to be set before the base update, which may pass the progress text on to the
    // icon.
    setAvailable(static_cast<std::int32_t>(_satisfiesObjects.size()));
    MultiRequirementDescription::update(object);
}

bool CategoriesRequirement::fallback(const Ref<world::IInteractable>&) {
    if (_customBehaviour && _customBehaviour->fallback())
        return true;
    // Candidates of an earlier fallback must go, since collecting appends.
    _candidates.clear();
    // Leaving one out of a single category would leave nothing to search by.
    if (getIconPath().empty() || _categoryList.size() < 2) {
        ScriptHost::installed().floatText(G::cnt->getLockit(TextIds::NOTHING_SUITABLE), std::nullopt);
        return true;
    }
    collectCandidates(_categoryList, _candidates);
    world::WorldObjectUtil::sortObjectsByTimeout(_candidates);
    return std::ssize(_candidates) + getAvailable() < getRequired();
}

std::string CategoriesRequirement::getProgressText() const {
    // The behaviour can be dereferenced here because isDisplayingText() is false without one.
    return isDisplayingText() ? _customBehaviour->getText() : MultiRequirementDescription::getProgressText();
}

} // namespace zanderly::script
