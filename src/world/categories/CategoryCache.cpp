/*
 * Tests objects against the content's categories and keeps two indexes, by category and by
 * controller kind, from which lists of objects are then gathered. Initializing assigns each
 * category to one way of answering it: from properties, from the object's own behaviours, or by
 * running its script. Indexing an object files the answers of the first two ways together and runs
 * the scripts that are left afterwards. User actions are chosen by the categories an object is
 * filed under, so it has to be indexed before they can be found.
 */
#include "world/categories/CategoryCache.h"

#include "link/Content.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/behaviours/Controllers.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/UserAction.h"
#include "script/language/ReusableContext.h"
#include "script/targets/TargetObject.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "shell/events/WorldEvents.h"
#include "world/objects/WorldObject.h"

namespace zanderly::world {
namespace {

using shell::WorldObjectModifiedEvent;

bool passes(script::ReusableContext& test, script::ITarget& target) {
    return test.executeTargets({target}).pop("satisfies").truthy();
}

// The first tree is taken as it is. Starting from an empty tree instead would leave every
// intersection empty.
void merge(std::optional<ObjectTree>& gathered, const ObjectTree& next, CacheGroup::Operator combination) {
    if (!gathered)
        gathered = next;
    else
        gathered =
            combination == CacheGroup::Operator::UNION ? gathered->unionWith(next) : gathered->intersection(next);
}

} // namespace

CategoryCache::CategoryCache() : ManagerBase(shell::ManagerEnum::CATEGORIES) {
    addRegisterRequirement(shell::ManagerEnum::VILLAGE, REGISTER_STATE);
}

void CategoryCache::abstractInitialize() {
    // Starts from nothing, so that initializing again does not list the tests and user actions
    // twice.
    abstractUninitialize();
    // A later row of the same id takes the place of an earlier one.
    std::map<std::string, Value, std::less<>> scripts;
    for (const Value row : G::cnt->getTable(T::CATEGORIES).items())
        scripts.insert_or_assign(row["id"].toText(), row["satisfies"]);
    for (const auto& [id, script] : scripts) {
        Test& test = _tests[id];
        // Kept for every category, even one answered without it: the script still runs where a
        // shortcut declines for an object, and in checkCategory.
        test.script = script::ReusableContext::of(script);
        // The position is read right after the add that appended the category, so the third one
        // taken gets 2. Actions are tried only for what the properties refuse.
        if (_propertyTests.add(id, script))
            test = {test.script, AnsweredBy::Properties, _propertyTests.categories().size() - 1};
        else if (_actionTests.add(id, script))
            test = {test.script, AnsweredBy::Actions, _actionTests.categories().size() - 1};
    }
    // Filled once the map is complete. The pointers hold because a std::map does not move its
    // entries when others are added.
    _ordered.reserve(_tests.size());
    for (const Tests::value_type& each : _tests)
        _ordered.push_back(&each);
    _filed.reserve(_tests.size());
    for (const Value row : G::cnt->getTable(T::USER_ACTIONS, true).items())
        _userActions.push_back(make<script::UserAction>(row));
}

void CategoryCache::abstractUninitialize() {
    _tests.clear();
    _ordered.clear();
    _propertyTests.clear();
    _actionTests.clear();
    _userActions.clear();
    _byCategory.clear();
    _byController.clear();
}

void CategoryCache::abstractRegister() {
    // Without the listener, changes in a visited village never reach the index.
    if (G::stateMgr->isInVisitMode())
        return;
    G::eventBus->addEventListener(
        WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this,
        [this](const WorldObjectModifiedEvent& event) { addObject(*event.getWorldObject()); });
}

std::vector<std::string> CategoryCache::all() const {
    std::vector<std::string> ids;
    ids.reserve(_tests.size());
    for (const auto& [id, test] : _tests)
        ids.push_back(id);
    return ids;
}

Ref<script::UserAction> CategoryCache::getUserAction(std::string_view id) const {
    const auto found = std::ranges::find(_userActions, id, [](const auto& action) { return action->getId().toText(); });
    return found == _userActions.end() ? nullptr : *found;
}

CategoryCache::UserActions CategoryCache::getUserActionsForCategories(std::vector<std::string> categories) const {
    // The search below needs both sides sorted, so it also relies on each action's own categories
    // being in order. An action without categories applies to any object.
    std::ranges::sort(categories);
    UserActions applying = _userActions;
    std::erase_if(applying,
                  [&](const auto& action) { return !std::ranges::includes(categories, action->getCategories()); });
    // By their last category, and among those the more general first.
    std::ranges::stable_sort(applying, [](const auto& left, const auto& right) {
        const auto& a = left->getCategories();
        const auto& b = right->getCategories();
        // Compared from the back: an action for {b} comes before one for {c}, and {c} before {a,
        // c}, because the shorter list ends first.
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    return applying;
}

script::Initializers CategoryCache::getPossibleActionsForObject(WorldObject& object) const {
    script::Initializers initializers;
    for (const Ref<script::UserAction>& action : getUserActionsForCategories(getObjectCategories(object)))
        initializers.push_back(action->create(*make<script::TargetObject>(object)));
    return initializers;
}

void CategoryCache::addObject(WorldObject& object) {
    if (!G::stateMgr->isInVisitMode() && object.hasView())
        index(object);
}

// Nothing means that the script has to decide: the category has no shortcut, the properties could
// not answer for this object, or a listener or an unsuitable behaviour leaves the question to the
// interpreter.
[[gnu::always_inline]] inline std::optional<bool> CategoryCache::answered(const Test& test, bool byProperties) const {
    switch (test.by) {
    case AnsweredBy::Properties:
        if (byProperties)
            return _passes[test.position] != 0;
        break;
    case AnsweredBy::Actions:
        if (_answers[test.position] != ActionTests::Answer::AskTheInterpreter)
            return _answers[test.position] == ActionTests::Answer::Yes;
        break;
    case AnsweredBy::Interpreter: break;
    }
    return std::nullopt;
}

void CategoryCache::index(WorldObject& object) {
    const bool byProperties = _propertyTests.answer(object, _passes);
    _actionTests.answer(object, _answers);
    // The scripts come last, since one may set off the indexing of another object.
    std::vector<const Tests::value_type*> left;
    // An object that was never listed need not be told where it is not.
    const bool known = _byCategory.knows(object);
    _filed.clear();
    for (const Tests::value_type* each : _ordered) {
        if (const std::optional<bool> holds = answered(each->second, byProperties)) {
            // A known object also files its failures, so that it leaves categories it no longer
            // satisfies. A new one that passes 2 of 50 answered tests files just those 2.
            if (*holds || known)
                _filed.push_back({each->first, *holds});
        } else
            left.push_back(each);
    }
    // The shared buffers are finished with here, before any script runs. A nested indexing may
    // overwrite them, while the list of remaining tests is local and survives it.
    _byCategory.file(object, _filed);
    if (!left.empty()) {
        const Ref<script::ITarget> target = make<script::TargetObject>(object);
        for (const Tests::value_type* each : left) {
            // Neither call checks first what is filed, so the index has to bear entering an object
            // twice and leaving a category it was not in.
            if (passes(*each->second.script, *target))
                _byCategory.enter(each->first, object);
            else
                _byCategory.leave(each->first, object);
        }
    }

    // Kinds that the object has lost are taken out first, and before the return below, so that
    // this also happens when it has no controllers left.
    for (const std::string& kind : _byController.namesOf(object))
        if (!object.getController(kind))
            _byController.leave(kind, object);
    if (!object.controllers)
        return;
    // The check lets a second controller of the same kind pass without entering the object again.
    for (const Ref<script::BaseObjectController>& controller : object.controllers->getControllers())
        if (!_byController.has(controller->kind(), object))
            _byController.enter(controller->kind(), object);
}

// Unlike adding, this does not ask for a view, so an object that has already lost its own can
// still be taken out.
void CategoryCache::removeObject(WorldObject& object) {
    _byCategory.leaveAll(object);
    _byController.leaveAll(object);
}

bool CategoryCache::checkCategory(std::string_view category, WorldObject& object) const {
    const auto test = _tests.find(category);
    // An unknown category counts as not satisfied.
    return test != _tests.end() && passes(*test->second.script, *make<script::TargetObject>(object));
}

CategoryCache::Objects CategoryCache::getObjectsFromCategories(const std::vector<std::string>& categories) const {
    std::optional<ObjectTree> gathered;
    for (const std::string& id : categories)
        merge(gathered, _byCategory.treeOf(id), CacheGroup::Operator::UNION);
    return gathered ? gathered->getValues() : Objects();
}

CategoryCache::Objects CategoryCache::getObjectsWithCategories(const std::vector<std::string>& categories) const {
    // No categories give no objects, rather than all of them.
    if (categories.empty())
        return {};
    // The first category sets the order, and erasing keeps it. Each further one is looked up just
    // for the objects still left, so a rare category in front saves lookups.
    Objects objects = _byCategory.treeOf(categories.front()).getValues();
    for (std::size_t next = 1; next < categories.size(); ++next)
        std::erase_if(objects, [&](const Ref<WorldObject>& object) { return !isIndexedIn(categories[next], *object); });
    return objects;
}

std::optional<CategoryCache::Objects> CategoryCache::getObjects(const CacheGroup& group, const Filter& filter) const {
    const std::optional<ObjectTree> tree = treeOf(group, filter);
    // Nothing is kept apart from an empty list, which means that the group had something to look
    // for and found no object.
    return tree ? std::optional(tree->getValues()) : std::nullopt;
}

std::optional<ObjectTree> CategoryCache::treeOf(const CacheGroup& group, const Filter& filter) const {
    using enum CacheGroup::ItemType;
    std::optional<ObjectTree> gathered;
    for (const CacheGroup::ItemType type : {CATEGORY, CONTROLLER}) {
        for (const auto& [name, values] : group.getItems(type)) {
            const ObjectTree& tree = (type == CATEGORY ? _byCategory : _byController).treeOf(name);
            // The filter sees each item's tree before it is combined, so what it removes is also
            // missing from an intersection.
            merge(gathered, filter ? filter(type, tree, name, values) : tree, group.getOperator());
        }
    }
    // A child with nothing in it counts as an empty tree: it adds nothing to a union but empties
    // an intersection, whatever the other items hold.
    for (const Ref<CacheGroup>& child : group.getChildren())
        merge(gathered, treeOf(*child, filter).value_or(ObjectTree()), group.getOperator());
    return gathered;
}

} // namespace zanderly::world
