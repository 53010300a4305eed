/*
 * Checks how objects are sorted into categories and how the index of them is queried. Categories
 * come from script tables as "satisfies" records, and objects are indexed when they are put on the
 * map or passed to addObject(). The first fixture covers queries, groups and user actions on three
 * objects in a row. The other two compare, category by category, what the index holds with what
 * checkCategory() answers, and use a listener to count how often a record is really run.
 */
#include "script/behaviours/Macros.h"
#include "script/initializers/UserAction.h"
#include "script/uris/Listener.h"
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
    // The operator names the property and the test, and the argument of the same name is the
    // constant. For "hero" the object's property hero is compared with 1.
    return json::decode(text::format(R"({{"id": "{0}", "satisfies": [
        {{"type": "satisfies", "name": "property", "args": [["{0}", 1], ["operator", ["{0}", "equals"]]]}}]}})",
                                     id));
}

class CategoryTest : public ScriptTest {
protected:
    CategoryTest() {
        // Action "b" needs shelter and animal together, "a" only shelter and "c" hero. The user
        // actions are listed as b, a, c, so the "ab" expected later is not simply the order of the
        // table.
        const Value tables = parse(R"({
            "macros": [{"id": "a", "members": [["shelter"]]}, {"id": "b", "members": [["shelter", "animal"]]},
                       {"id": "c", "members": ["hero"]}],
            "user_actions": [{"id": "b", "type": "macro", "target": "b"}, {"id": "a", "type": "macro", "target": "a"},
                             {"id": "c", "type": "macro", "target": "c"}]})");
        // "shelter" has to stay third, as the next line gives the category at index 2 the hud
        // behaviour.
        tables.set("categories", Value::list({category("animal"), category("hero"), category("shelter")}));
        tables["categories"][2].set("behaviour", parse(R"({"hud": true})"));
        startScripts(json::encode(tables));
        // Made in another order than they stand in, so a query that answered in the order of
        // creation would fail.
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
    // Has the property but no position, so it is not on the map and must be missing from the
    // answers below.
    makeObject(R"({"properties": {"animal": 1}})");
    // The object on the right is in two of these categories and is still listed once.
    EXPECT_THAT(G::categories->getObjectsFromCategories({"animal", "hero", "shelter"}),
                ElementsAre(left, middle, right));
    // Here an object must be in all the categories named, which only the right one is.
    EXPECT_THAT(G::categories->getObjectsWithCategories({"shelter", "animal"}), ElementsAre(right));
    EXPECT_THAT(G::categories->getObjectsWithCategories({"shelter", "hero"}), IsEmpty());
    // Only shelter has the hud behaviour. The middle object is no shelter and gets an empty list,
    // without even itself in it.
    EXPECT_THAT(G::objects->getObjectsForHud(*right), ElementsAre(left, right));
    EXPECT_THAT(G::objects->getObjectsForHud(*middle), IsEmpty());
    // Seen from column 10, the animal at 20 is nearer than the one at 30.
    EXPECT_EQ(G::objects->getClosestObject("animal", left->getPosition()), middle);
}

TEST_F(CategoryTest, AnObjectIsFoundWhereItWasIndexedEvenAfterItHasMoved) {
    left->positioning->moveTo(40, 0);
    // Adding an object again replaces its entry: the left one is listed once, now behind column 30
    // because it stands at 40.
    G::categories->addObject(*left);
    EXPECT_THAT(G::categories->getObjectsWithCategories({"shelter"}), ElementsAre(right, left));

    // This time the object is not added again before it is destroyed. Its entry must still be
    // found and removed, though the object no longer stands where it was indexed.
    right->positioning->moveTo(0, 0);
    right->destroy();
    EXPECT_THAT(G::categories->getObjectsFromCategories({"animal", "shelter"}), ElementsAre(middle, left));
}

TEST_F(CategoryTest, GroupsNestAndFiltersNarrow) {
    const auto both = make<CacheGroup>();
    // A group without items gives no value at all, which is not the same as an empty list.
    EXPECT_FALSE(G::categories->getObjects(*both));
    // No operator is set, and the group then keeps only what is in all its items, here the right
    // object.
    both->addItem(CATEGORY, "animal").addItem(CATEGORY, "shelter");
    const auto either = make<CacheGroup>();
    // None of the objects has this controller, so the union consists of what the nested group
    // yields.
    either->setOperator(UNION).addItem(CONTROLLER, "controller_hero").addChild(both);
    EXPECT_THAT(G::categories->getObjects(*either).value(), ElementsAre(right));

    // The nested group is shared, not copied, so changing it here changes what "either" yields.
    both->setOperator(UNION);
    // Runs on the tree of each item before the trees are combined. Emptying "animal" leaves the
    // shelters in a union; an intersection would come out empty.
    const auto noAnimals = [](CacheGroup::ItemType, const ObjectTree& tree, const std::string& name, const Value&) {
        return name == "animal" ? ObjectTree() : tree;
    };
    EXPECT_THAT(G::categories->getObjects(*either, noAnimals).value(), ElementsAre(left, right));
}

TEST_F(CategoryTest, AnActionAppliesWhenTheObjectIsInAllItsCategories) {
    // Joins the one-letter ids, so a single comparison covers both the choice of actions and their
    // order.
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

/// Categories that only compare properties with constants, alone or joined, are answered without the interpreter; they
/// must answer as it does, loose equality and missing properties included.
class PropertyCategoryTest : public ScriptTest {
protected:
    PropertyCategoryTest() {
        // An operator lists the property, the test and, optionally, the argument to compare with.
        // Without the third entry the argument named like the property is used, so "wanted"
        // compares core with "home" by way of another name. Joined categories put two answers on
        // the stack, and the closing "and" combines them.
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
                                             "args": [["level", 5], ["operator", ["level", "greater"]]]}]},
            {"id": "home_12", "satisfies": [
                {"type": "satisfies", "name": "property", "args": [["core", "home"], ["operator", ["core", "equals"]]]},
                {"type": "satisfies", "name": "property", "args": [["level", 12], ["operator", ["level", "equals"]]]},
                {"type": "action", "name": "and", "target": "stack", "args": [["key", ["satisfies"]]]}]},
            {"id": "bare_workshop", "satisfies": [
                {"type": "satisfies", "name": "property", "args": [["operator", ["workshop", "exists"]]]},
                {"type": "satisfies", "name": "property", "args": [["operator", ["level", "not_exists"]]]},
                {"type": "action", "name": "and", "target": "stack", "args": [["key", ["satisfies"]]]}]}]})");
    }
};

TEST_F(PropertyCategoryTest, AnswersAsTheInterpreterWould) {
    // The expected names are in alphabetical order, because the lists are compared entry by entry.
    const struct {
        std::string_view properties;
        std::vector<std::string> categories;
    } cases[] = {
        {R"({"core": "home"})", {"home", "no_level", "no_workshop", "wanted"}},
        {R"({"core": "homes", "level": "12"})", {"greater", "level_12", "no_workshop"}},
        {R"({"level": 12, "workshop": 0})", {"greater", "level_12", "workshop"}},
        {R"({"level": "0", "core": 0})", {"no_level", "no_workshop"}},
        {R"({"core": "home", "workshop": "home"})", {"bare_workshop", "home", "no_level", "wanted", "workshop"}},
        {R"({"core": "home", "level": 12})", {"greater", "home", "home_12", "level_12", "no_workshop", "wanted"}},
    };
    for (const auto& [properties, categories] : cases) {
        SCOPED_TRACE(properties);
        const Ref<WorldObject> object = makeObject(text::format(
            R"({{"properties": {}, "assets": [], "positioning": {{"_type_": "positioning_tile", "col": 1, "row": 0}}}})",
            properties));
        G::categories->addObject(*object);
        EXPECT_EQ(G::categories->getObjectCategories(*object), categories);
        // Goes through all categories, including those the object is not in, so a wrong entry is
        // noticed as well as a lacking one.
        for (const std::string& category : G::categories->all())
            EXPECT_EQ(G::categories->isIndexedIn(category, *object), G::categories->checkCategory(category, *object))
                << category;
    }
}

TEST_F(PropertyCategoryTest, AJoiningThatSomeoneHearsIsLeftToTheInterpreter) {
    // Has to exist before the object is made, or it would miss the first indexing. Two categories
    // end in "and", home_12 and bare_workshop, so each indexing adds 2 even though only one of
    // them applies: 2 after the object is made and 4 after it is added again.
    const auto listener = make<script::Listener>("and", script::Uri{"stack", "action", "and"}, 0, 99);
    const Ref<WorldObject> object = makeObject(
        R"({"properties": {"core": "home", "level": 12}, "assets": [],
            "positioning": {"_type_": "positioning_tile", "col": 1, "row": 0}})");
    const std::int32_t heard = listener->getProgress();
    EXPECT_EQ(heard, 2) << "both joined tests of its first indexing are heard";

    G::categories->addObject(*object);
    EXPECT_EQ(listener->getProgress(), heard + 2);
    EXPECT_TRUE(G::categories->isIndexedIn("home_12", *object));
}

/// Categories that ask what the object holds (its controllers, whether it is busy, its hut's hero) are answered by the
/// behaviour's own question without running the record; they must answer as the interpreter does.
class ActionCategoryTest : public ScriptTest {
protected:
    ActionCategoryTest() {
        // The odd ones test the arguments: "numbered" asks for a number where a type name belongs,
        // "busy" carries an argument without effect, "jeffs" names its occupant twice, of which
        // the last counts, and "nobodys" names none.
        startScripts(R"({"categories": [
            {"id": "hut", "satisfies": [{"type": "satisfies", "name": "has_controller",
                                         "args": [["controller_type", "controller_hero_hut"]]}]},
            {"id": "popup", "satisfies": [{"type": "satisfies", "name": "has_controller",
                                           "args": [["controller_type", "controller_popup"]]}]},
            {"id": "numbered", "satisfies": [{"type": "satisfies", "name": "has_controller",
                                              "args": [["controller_type", 7]]}]},
            {"id": "free", "satisfies": [{"type": "satisfies", "name": "free"}]},
            {"id": "busy", "satisfies": [{"type": "satisfies", "name": "busy", "args": [["ignored", 1]]}]},
            {"id": "jeffs", "satisfies": [{"type": "satisfies", "name": "occupant",
                                           "args": [["occupant", "mara"], ["occupant", "jeff"]]}]},
            {"id": "nobodys", "satisfies": [{"type": "satisfies", "name": "occupant"}]}]})");
    }

    Ref<WorldObject> at(int column, std::string_view controllers) {
        return makeObject(text::format(R"({{"controllers": {}, "assets": [],
            "positioning": {{"_type_": "positioning_tile", "col": {}, "row": 0}}}})",
                                       controllers, column));
    }

    // Indexes the object first, so a change made since the last indexing is taken into account.
    void expectCategories(WorldObject& object, const std::vector<std::string>& categories) {
        G::categories->addObject(object);
        EXPECT_EQ(G::categories->getObjectCategories(object), categories);
        for (const std::string& category : G::categories->all())
            EXPECT_EQ(G::categories->isIndexedIn(category, object), G::categories->checkCategory(category, object))
                << category;
    }
};

TEST_F(ActionCategoryTest, AnswersAsTheInterpreterWould) {
    const struct {
        std::string_view controllers;
        std::vector<std::string> categories;
    } cases[] = {
        {"[]", {"free"}},
        {R"([{"_type_": "controller_hero_hut", "hero_id": "jeff"}])", {"free", "hut", "jeffs"}},
        {R"([{"_type_": "controller_hero_hut", "hero_id": "mara"}, {"_type_": "controller_popup"}])",
         {"free", "hut", "popup"}},
        {R"([{"_type_": "controller_popup"}, {"_type_": "controller_hero_hut"}])", {"free", "hut", "popup"}},
    };
    int column = 0;
    for (const auto& [controllers, categories] : cases) {
        SCOPED_TRACE(controllers);
        const Ref<WorldObject> object = at(++column, controllers);
        expectCategories(*object, categories);

        // An entry among its macros is all it takes to make the object busy, so "free" has to give
        // way to "busy" while the other categories stay.
        object->macros->push(script::UId::newFree());
        std::vector<std::string> busy = categories;
        std::erase(busy, "free");
        busy.push_back("busy");
        // The new name was added at the end, but the answer is alphabetical: "busy" belongs before
        // "hut".
        std::ranges::sort(busy);
        expectCategories(*object, busy);
    }
}

TEST_F(ActionCategoryTest, AQuestionThatSomeoneHearsIsAskedAsTheInterpreterAsksIt) {
    // Listens for "free" alone, and one category asks that, so adding the object again raises the
    // count by exactly 1. The "busy" category has a name of its own and is not counted.
    const auto listener = make<script::Listener>("free", script::Uri{"object", "satisfies", "free"}, 0, 9);
    const Ref<WorldObject> object = at(1, "[]");
    const std::int32_t heard = listener->getProgress();
    EXPECT_GT(heard, 0) << "the object's first indexing is heard";

    G::categories->addObject(*object);
    EXPECT_EQ(listener->getProgress(), heard + 1);
    EXPECT_TRUE(G::categories->isIndexedIn("free", *object));
    EXPECT_FALSE(G::categories->isIndexedIn("busy", *object));
}

} // namespace
} // namespace zanderly::world
