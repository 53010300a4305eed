#pragma once

#include "script/requirements/CategoryCustomBehaviour.h"
#include "script/requirements/RequirementDescription.h"

#include <optional>

namespace zanderly::script {

/// Asks for world objects that have all of some categories, and hands them out as the members of a macro.
class CategoriesRequirement final : public MultiRequirementDescription {
public:
    /// From a category id or a list of them.
    CategoriesRequirement(const Value& categories, std::int32_t required);

    /// The next matching object, nearest to the target first; none when all have been handed out.
    Ref<world::WorldObject> getObject();
    /// After a fallback: for each missing object one that has only some of the categories, soonest free first.
    std::vector<Ref<world::WorldObject>> getCandidates() const;
    /// Whether one of the categories words the progress itself.
    bool isDisplayingText() const { return _customBehaviour && _customBehaviour->isDisplayingText(); }

    void update(const Ref<world::WorldObject>& object = nullptr) override;
    bool fallback(const Ref<world::IInteractable>& interactable) override;
    std::string getProgressText() const override;
    std::string getId() const override { return _categoryList.empty() ? std::string() : _categoryList.front(); }
    std::string_view getType() const override { return CATEGORIES_REQUIREMENT; }

private:
    void constructed() override;

    std::vector<std::string> _categoryList;
    std::optional<CategoryCustomBehaviour> _customBehaviour;
    std::vector<Ref<world::WorldObject>> _satisfiesObjects;
    std::size_t _resultIndex = 0;
    std::vector<Ref<world::WorldObject>> _candidates;
};

/// A category id, or a list of them, as a list.
std::vector<std::string> toCategoryList(const Value& categories);

} // namespace zanderly::script
