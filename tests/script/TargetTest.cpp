/*
 * Checks which filters the different kinds of target accept, and how identifiers are numbered and
 * written as text. Filters are tried in pairs of lists, matching and refused, against the small
 * configuration the fixture loads. Object targets are also tried after their object has been
 * destroyed.
 */
#include "script/targets/IdTargets.h"
#include "script/targets/TargetGame.h"
#include "script/targets/TargetObject.h"
#include "script/targets/TargetStack.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

class Targets : public ScriptTest {
protected:
    Targets() {
        startScripts(R"({
            "hero_jobs": [{"id": "dig", "hero": "ann"}],
            "animal_details": [{"id": "fox", "articles": ["diet"]}],
            "categories": [{"id": "tall", "satisfies": [{"type": "satisfies", "name": "property",
                                                         "args": [["height", 5], ["operator", ["height", "greater"]]]}]}]
        })");
    }

    static void expectFilters(const Ref<ITarget>& target, std::string_view matching, std::string_view others) {
        for (const Value filter : parse(matching).items())
            EXPECT_TRUE(target->verify(filter)) << target->type() << ' ' << filter;
        for (const Value filter : parse(others).items())
            EXPECT_FALSE(target->verify(filter)) << target->type() << ' ' << filter;
    }
};

TEST_F(Targets, EachKindHasItsOwnFilters) {
    // The game wants its own name and refuses the empty filter that many other kinds accept.
    expectFilters(make<TargetGame>(), R"([["game"]])", R"([[], ["game", 1]])");
    expectFilters(make<TargetFriend>("7"), R"([[], ["id", 7], ["id", "7", "x"]])", R"([["id", 8], ["id"]])");
    expectFilters(make<TargetExpansion>("e"), R"([["id", "e"]])", R"([[], ["id", "f"]])");
    expectFilters(make<TargetWarehouseUpgrade>("w"), R"([[], ["id", "w"]])", R"([["id", "v"]])");
    expectFilters(make<TargetId>("place", "q"), R"([["place"], ["place", "q"]])",
                  R"([[], ["sell", "q"], ["place", "r"], ["place", "q", 1]])");
    // The hero is not part of the target; it is looked up in the loaded job dig, which belongs to
    // ann.
    expectFilters(make<TargetHeroJob>("hero_jobs", "dig"), R"([[], ["id", "dig"], ["hero_id", "ann"]])",
                  R"([["id", "dig", 1], ["hero_id", "bob"]])");
    expectFilters(make<TargetAnimalArticle>("diet"), R"([[], ["id", "diet"], ["animal", "fox"]])",
                  R"([["animal", "yeti"], ["id"]])");
    // The filter is read as pairs of key and value. A missing key equals null, so j passes, while
    // a number in the key's place is refused although "2" is on the stack.
    const auto stack = make<Stack>(parse(R"([["k", 1], ["2", 2]])"));
    expectFilters(make<TargetStack>(*stack), R"([[], ["k", "1"], ["k", 1, "j", null]])",
                  R"([["k"], ["k", 2], [2, 2]])");
}

TEST_F(Targets, AnObjectIsFilteredByCategoryAndDetails) {
    const auto object = makeObject(R"({"properties": {"height": 9, "level": "3"}})");
    // Height 9 exceeds 5, so the object is tall. The level "3" equals 3 and is greater than 2, but
    // not greater than 3. A detail after the category has to be a list, so a bare "x" is refused.
    expectFilters(make<TargetObject>(*object),
                  R"([[], ["category", "tall"], [["properties", "level", 3]],
                      ["category", "tall", ["properties", "level", "greater", 2]],
                      [["satisfies", "property", "operator", ["level", "exists"], "odd"]]])",
                  R"([["category", "unknown"], ["category", "tall", "x"], [["properties", "level"]],
                      ["category", "tall", ["properties", "level", "greater", 3]], [["colour", "red"]],
                      [["satisfies", "unheard_of"]], [["satisfies", "has_controller", "controller_type", "x"]]])");
    // The category follows the current value: 5 is not greater than 5, so the object stops being
    // tall.
    object->properties->setValue("height", 5);
    expectFilters(make<TargetObject>(*object), "[]", R"([["category", "tall"]])");
}

TEST_F(Targets, ATargetOnADestroyedObjectIsAnEmptyShell) {
    auto object = makeObject(R"({"properties": {"height": 9}})");
    const auto target = make<TargetObject>(*object);
    object->destroy();
    // The first pass still holds a reference to the destroyed object; the second runs after that
    // reference is given up and flushed. The target has to answer the same both times.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(target->instance().isNull());
        expectFilters(target, "[[]]", R"([["category", "tall"]])");
        EXPECT_EQ(G::behaviours->action(target, "property"), Result::Failed);
        object.reset();
        flush();
    }
}

TEST_F(Targets, IdentifiersAreNumberedAboveEveryClientNumberSeen) {
    UId::fromString("41[object]@client");
    UId::fromString("5[object]@client");
    UId::fromString("1000[object]@server");
    // The highest client number seen counts, not the latest: 41 leads to 42, and neither the later
    // 5 nor the server's 1000 matters. Other types are numbered separately, so the first macro
    // gets 0.
    EXPECT_THAT(UId::newFree().getRaw(), IsJson(R"({"id": 42, "source": "client", "origin": null, "type": "object"})"));
    EXPECT_EQ(UId::newFree().toString(), "43[object]@client");
    EXPECT_EQ(UId::newFree("macro").getId(), 0);

    // The fraction is cut off, giving 3, and the origin follows the source after a colon. Reading
    // that text back must yield the same record.
    const UId visited(parse(R"({"id": 3.7, "source": "client", "origin": "friend", "type": "object"})"));
    EXPECT_EQ(visited.toString(), "3[object]@client:friend");
    EXPECT_TRUE(deepEquals(UId::fromString(visited.toString()).getRaw(), visited.getRaw()));
    EXPECT_EQ(UId::newInvalid().toString(), "-1[null]@null");
    EXPECT_THROW(UId::newInvalid().getTarget(), std::logic_error);
    // Object targets accept an empty filter even after destruction, but the target of this
    // identifier refuses it.
    EXPECT_FALSE(visited.asTarget()->verify(Value::list()));
}

} // namespace
} // namespace zanderly::script
