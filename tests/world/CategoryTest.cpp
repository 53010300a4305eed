#include "script/initializers/UserAction.h"
#include "support/ScriptTest.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::world {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CacheGroup::ItemType;
using enum CacheGroup::Operator;

/// An object is in a category while it has the property of that name.
Value category(std::string_view id) {
    return json::decode(text::format(R"({{"id": "{0}", "satisfies": [
        {{"type": "satisfies", "name": "property", "args": [["{0}", 1], ["operator", ["{0}", "equals"]]]}}]}})",
                                     id));
}

class CategoryTest : public ScriptTest {
protected:
    CategoryTest() {
        const Value tables = parse(R"({
            "macros": [{"id": "a", "members": [["shelter"]]}, {"id": "b", "members": [["shelter", "animal"]]},
                       {"id": "c", "members": ["hero"]}],
            "user_actions": [{"id": "b", "type": "macro", "target": "b"}, {"id": "a", "type": "macro", "target": "a"},
                             {"id": "c", "type": "macro", "target": "c"}]})");
        tables.set("categories", Value::list({category("animal"), category("hero"), category("shelter")}));
        tables["categories"][2].set("behaviour", parse(R"({"hud": true})"));
        startScripts(json::encode(tables));
        right = at(30, R"({"animal": 1, "shelter": 1})");
        left = at(10, R"({"shelter": 1})");
        middle = at(20, R"({"animal": 1})");
    }

    Ref<WorldObject> at(int column, std::string_view properties) {
        return makeObject(text::format(
            R"({{"properties": {}, "assets": [], "positioning": {{"_type_": "positioning_tile", "col": {}, "row": 0}}}})",
            properties, column));
    }

    Ref<WorldObject> left;
    Ref<WorldObject> middle;
    Ref<WorldObject> right;
};

TEST_F(CategoryTest, QueriesAnswerWhatIsOnTheMapFromLeftToRight) {
    makeObject(R"({"properties": {"animal": 1}})");
    EXPECT_THAT(G::categories->getObjectsFromCategories({"animal", "hero", "shelter"}),
                ElementsAre(left, middle, right));
    EXPECT_THAT(G::categories->getObjectsWithCategories({"shelter", "animal"}), ElementsAre(right));
    EXPECT_THAT(G::categories->getObjectsWithCategories({"shelter", "hero"}), IsEmpty());
    EXPECT_THAT(G::objects->getObjectsForHud(*right), ElementsAre(left, right));
    EXPECT_THAT(G::objects->getObjectsForHud(*middle), IsEmpty());
    EXPECT_EQ(G::objects->getClosestObject("animal", left->getPosition()), middle);
}

TEST_F(CategoryTest, AnObjectIsFoundWhereItWasIndexedEvenAfterItHasMoved) {
    left->positioning->moveTo(40, 0);
    G::categories->addObject(*left);
    EXPECT_THAT(G::categories->getObjectsWithCategories({"shelter"}), ElementsAre(right, left));

    right->positioning->moveTo(0, 0);
    right->destroy();
    EXPECT_THAT(G::categories->getObjectsFromCategories({"animal", "shelter"}), ElementsAre(middle, left));
}

TEST_F(CategoryTest, GroupsNestAndFiltersNarrow) {
    const auto both = make<CacheGroup>();
    EXPECT_FALSE(G::categories->getObjects(*both));
    both->addItem(CATEGORY, "animal").addItem(CATEGORY, "shelter");
    const auto either = make<CacheGroup>();
    either->setOperator(UNION).addItem(CONTROLLER, "controller_hero").addChild(both);
    EXPECT_THAT(G::categories->getObjects(*either).value(), ElementsAre(right));

    both->setOperator(UNION);
    const auto noAnimals = [](CacheGroup::ItemType, const ObjectTree& tree, const std::string& name, const Value&) {
        return name == "animal" ? ObjectTree() : tree;
    };
    EXPECT_THAT(G::categories->getObjects(*either, noAnimals).value(), ElementsAre(left, right));
}

TEST_F(CategoryTest, AnActionAppliesWhenTheObjectIsInAllItsCategories) {
    const auto idsFor = [](const WorldObject& object) {
        std::string ids;
        for (const auto& action :
             G::categories->getUserActionsForCategories(G::categories->getObjectCategories(object)))
            ids += action->getData()["id"].toText();
        return ids;
    };
    EXPECT_EQ(idsFor(*right), "ab");
    EXPECT_EQ(idsFor(*left), "a");
    EXPECT_EQ(idsFor(*middle), "");
}

/// Categories that only compare a property with a constant are answered without the interpreter; they must answer as
/// it does, loose equality and missing properties included.
class PropertyCategoryTest : public ScriptTest {
protected:
    PropertyCategoryTest() {
        startScripts(R"({"categories": [
            {"id": "home", "satisfies": [{"type": "satisfies", "name": "property",
                                          "args": [["core", "home"], ["operator", ["core", "equals"]]]}]},
            {"id": "level_12", "satisfies": [{"type": "satisfies", "name": "property",
                                              "args": [["level", 12], ["operator", ["level", "equals"]]]}]},
            {"id": "no_level", "satisfies": [{"type": "satisfies", "name": "property",
                                              "args": [["level", 0], ["operator", ["level", "equals"]]]}]},
            {"id": "workshop", "satisfies": [{"type": "satisfies", "name": "property",
                                              "args": [["operator", ["workshop", "exists"]]]}]},
            {"id": "no_workshop", "satisfies": [{"type": "satisfies", "name": "property",
                                                 "args": [["operator", ["workshop", "not_exists"]]]}]},
            {"id": "wanted", "satisfies": [{"type": "satisfies", "name": "property",
                                            "args": [["wanted", "home"], ["operator", ["core", "equals", "wanted"]]]}]},
            {"id": "greater", "satisfies": [{"type": "satisfies", "name": "property",
                                             "args": [["level", 5], ["operator", ["level", "greater"]]]}]}]})");
    }
};

TEST_F(PropertyCategoryTest, AnswersAsTheInterpreterWould) {
    const struct {
        std::string_view properties;
        std::vector<std::string> categories;
    } cases[] = {
        {R"({"core": "home"})", {"home", "no_level", "no_workshop", "wanted"}},
        {R"({"core": "homes", "level": "12"})", {"greater", "level_12", "no_workshop"}},
        {R"({"level": 12, "workshop": 0})", {"greater", "level_12", "workshop"}},
        {R"({"level": "0", "core": 0})", {"no_level", "no_workshop"}},
        {R"({"core": "home", "workshop": "home"})", {"home", "no_level", "wanted", "workshop"}},
    };
    for (const auto& [properties, categories] : cases) {
        SCOPED_TRACE(properties);
        const Ref<WorldObject> object = makeObject(text::format(
            R"({{"properties": {}, "assets": [], "positioning": {{"_type_": "positioning_tile", "col": 1, "row": 0}}}})",
            properties));
        G::categories->addObject(*object);
        EXPECT_EQ(G::categories->getObjectCategories(*object), categories);
        for (const std::string& category : G::categories->all())
            EXPECT_EQ(G::categories->isIndexedIn(category, *object), G::categories->checkCategory(category, *object))
                << category;
    }
}

} // namespace
} // namespace zanderly::world
