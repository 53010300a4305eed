#pragma once

#include "shell/managers/ManagerBase.h"
#include "world/categories/ActionTests.h"
#include "world/categories/CacheGroup.h"
#include "world/categories/ObjectIndex.h"
#include "world/categories/PropertyTests.h"

#include <functional>

namespace zanderly::script {
class Initializer;
class ReusableContext;
class UserAction;
} // namespace zanderly::script

namespace zanderly::world {

/// Knows which objects of the player's own village are in which of the content's categories, each a script that an
/// object satisfies or not. An object is tested when it gets its view and whenever it announces a change. Every list of
/// objects runs from left to right on the map.
class CategoryCache final : public shell::ManagerBase {
public:
    using Objects = std::vector<Ref<WorldObject>>;
    using UserActions = std::vector<Ref<script::UserAction>>;
    /// May narrow what one item of a group contributes, given its name and the values attached to it.
    using Filter = std::function<ObjectTree(CacheGroup::ItemType, const ObjectTree&, const std::string&, const Value&)>;

    CategoryCache();

    /// The ids of all categories.
    std::vector<std::string> all() const;
    /// Empty for an unknown id.
    Ref<script::UserAction> getUserAction(std::string_view id) const;
    /// In the order of their table.
    const UserActions& getUserActions() const { return _userActions; }
    /// Those for an object in just these categories, in the order in which they are offered.
    UserActions getUserActionsForCategories(std::vector<std::string> categories) const;
    std::vector<Ref<script::Initializer>> getPossibleActionsForObject(WorldObject& object) const;

    void addObject(WorldObject& object);
    void removeObject(WorldObject& object);

    /// Sorted; empty for an object that is not indexed.
    std::vector<std::string> getObjectCategories(const WorldObject& object) const {
        return _byCategory.namesOf(object);
    }
    bool isIndexedIn(std::string_view category, const WorldObject& object) const {
        return _byCategory.has(category, object);
    }
    /// Runs the category's script now, whatever the index says.
    bool checkCategory(std::string_view category, WorldObject& object) const;

    /// In any of the categories.
    Objects getObjectsFromCategories(const std::vector<std::string>& categories) const;
    /// In all of the categories.
    Objects getObjectsWithCategories(const std::vector<std::string>& categories) const;
    /// Nothing for a group without items and children.
    std::optional<Objects> getObjects(const CacheGroup& group, const Filter& filter = {}) const;

private:
    void abstractInitialize() override;
    void abstractUninitialize() override;
    void abstractRegister() override;
    void abstractUnregister() override { endSubscriptions(); }

    void index(WorldObject& object);
    std::optional<ObjectTree> treeOf(const CacheGroup& group, const Filter& filter) const;

    /// Who answers a category's test without running it, and under which of its indexes.
    enum class AnsweredBy : std::uint8_t { Interpreter, Properties, Actions };

    struct Test {
        Ref<script::ReusableContext> script;
        /// Wherever it can.
        AnsweredBy by = AnsweredBy::Interpreter;
        std::size_t position = 0;
    };

    std::optional<bool> answered(const Test& test, bool byProperties) const;

    using Tests = std::map<std::string, Test, std::less<>>;

    Tests _tests;
    /// The same, in the order of their ids, for the walk over all of them that every indexing takes.
    std::vector<const Tests::value_type*> _ordered;
    PropertyTests _propertyTests;
    ActionTests _actionTests;
    // What each answered for the object being indexed.
    std::vector<std::uint8_t> _passes;
    std::vector<ActionTests::Answer> _answers;
    std::vector<ObjectIndex::Filed> _filed;
    UserActions _userActions;
    ObjectIndex _byCategory;
    ObjectIndex _byController;
};

} // namespace zanderly::world
