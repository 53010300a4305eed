/*
 * Checks the queries about shelters and the animals in them, and the lookup of shop objects by the
 * construction they start. Objects are counted by category, which the fixture ties to their "core"
 * property. An animal belongs to a shelter through an ownership controller, not through its place
 * on the map. Shop object ids are cached by construction id, while their rows are read from the
 * current content.
 */
#include "economy/AnimalShelters.h"

#include "support/ScriptTest.h"
#include "world/objects/WorldObject.h"

namespace zanderly::economy {
namespace {

/// An object is in a category while its "core" names it.
std::string category(std::string_view id) {
    // Doubled braces come out as single ones; the id is used both as the category's name and as
    // the value that "core" must equal.
    return text::format(
        R"({{"id": "{0}", "satisfies": [{{"type": "satisfies", "name": "property",
            "args": [["core", "{0}"], ["operator", ["core", "equals"]]]}}]}})",
        id);
}

class AnimalSheltersTest : public ScriptTest {
protected:
    AnimalSheltersTest() {
        startScripts(text::format(R"({{"categories": [{}, {}],
            "shop_objects": [{{"id": "pen_2", "actions": [{{"type": "action", "name": "create_controller",
                "args": [["controller_type", "controller_building"], ["construction_id", "build_pen_2"]]}}]}}]}})",
                                  category("garden"), category("hedgehog")));
    }

    // The sample objects name no clips that exist.
    ~AnimalSheltersTest() override { EXPECT_THAT(takeProblems(), testing::Each(testing::HasSubstr("has no clip"))); }

    // Callers give each object a column of its own in row 0. The animation becomes that of its
    // asset, which the upgrade count matches.
    Ref<world::WorldObject> at(int column, std::string_view properties, std::string_view animation = "idle") {
        return makeObject(text::format(R"({{"properties": {}, "assets": [{{"id": "a", "animation": "{}"}}],
            "positioning": {{"_type_": "positioning_tile", "col": {}, "row": 0}}}})",
                                       properties, animation, column));
    }

    /// Has a shelter hold the animal, as a rescue does.
    void shelter(const Ref<world::WorldObject>& animal, const Ref<world::WorldObject>& home) {
        // The home's id goes on the stack first, because the ownership controller created next on
        // the animal takes it from there.
        run(text::format(R"([["identity", {}], {{"type": "action", "name": "create_controller",
                             "args": [["controller_type", "controller_ownership"]]}}])",
                         json::encode(home->getUId().getRaw())),
            animal);
    }
};

TEST_F(AnimalSheltersTest, CountsOnlyWhatTheSheltersHold) {
    // Free spots of the gardens are 2, unset and 1, which makes 3. Two of them show level_2, which
    // makes two upgrades.
    at(10, R"({"core": "garden", "free_spots": 2})", "level_1");
    const auto large = at(20, R"({"core": "garden"})", "level_2");
    at(25, R"({"core": "garden", "free_spots": 1})", "level_2");
    const auto held = at(30, R"({"core": "hedgehog"})");
    at(40, R"({"core": "hedgehog"})");
    shelter(held, large);

    EXPECT_EQ(G::shelters->getAnimalInSheltersCount("hedgehog"), 1) << "the one that roams the village is not kept";
    EXPECT_EQ(G::shelters->getAnimalFromShelters("hedgehog"), held);
    // Gardens are in the village, but no shelter holds one.
    EXPECT_FALSE(G::shelters->getAnimalFromShelters("garden"));
    EXPECT_EQ(G::shelters->getFreeSpotsInSheltersCount("garden"), 3) << "one without the property counts nothing";
    EXPECT_EQ(G::shelters->getFreeSpotsInSheltersCount("hedgehog"), 0);
    EXPECT_EQ(G::shelters->getSheltersUpgradesCount("garden", parse(R"([{"animation": "level_2"}])")), 2);
    EXPECT_EQ(G::shelters->getSheltersUpgradesCount("garden", parse(R"([{"animation": "level_3"}])")), 0);
    // An empty list of conditions matches no shelter rather than all of them.
    EXPECT_EQ(G::shelters->getSheltersUpgradesCount("garden", parse("[]")), 0);
}

TEST_F(AnimalSheltersTest, AShopObjectIsKeptOnceFoundAndLookedForAgainUntilThen) {
    EXPECT_EQ(G::shelters->getShopObjectId("build_pen_2"), "pen_2");
    // A miss must not be cached, or the row pushed next would stay unseen.
    EXPECT_TRUE(G::shelters->getShopObjectId("build_pen_3").isNull());
    G::cnt->getTable("shop_objects").push(parse(R"({"id": "pen_3", "actions": [{"type": "action",
        "name": "create_controller", "args": [["construction_id", "build_pen_3"]]}]})"));
    EXPECT_EQ(G::shelters->getShopObjectId("build_pen_3"), "pen_3");
    // Content that a reload brings: the kept ids name its rows.
    const Value tables = G::cnt->tables();
    // The new table has no row for pen_2 and no actions on pen_3, so a fresh search by
    // construction id would find neither. The answers below depend on the ids kept from before.
    tables.set("shop_objects", parse(R"([{"id": "pen_3", "lock": "level_4"}])"));
    G::cnt->setTables(tables);
    EXPECT_EQ(G::shelters->getShopObject("build_pen_3")["lock"], "level_4") << "the row as the content has it now";
    EXPECT_EQ(G::shelters->getShopObjectId("build_pen_2"), "pen_2") << "from the cache";
}

} // namespace
} // namespace zanderly::economy
