/*
 * Checks what modifiers add up for a group of objects when a macro runs. The fixture registers one
 * modifier, "charm", which works for the macro "rest" on objects whose "home" property is 1 and is
 * capped at 50. A helper runs the generated actions in a fresh context and reads the value they
 * leave on the stack.
 */
#include "views/modifiers/Modifiers.h"

#include "script/targets/TargetObject.h"
#include "support/ScriptTest.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::views {
namespace {

using world::WorldObject;

class ModifiersTest : public ScriptTest {
protected:
    ModifiersTest() {
        startScripts(R"({
            "categories": [{"id": "home", "satisfies": [
                {"type": "satisfies", "name": "property", "args": [["home", 1], ["operator", ["home", "equals"]]]}]}],
            "modifiers": [{"id": "charm", "macros": ["rest"], "affects": ["home"], "max_value": 50, "actions": []}]})");
    }

    Ref<WorldObject> withCharm(int charm, bool isHome = true) {
        // Doubled braces stand for single ones in the result, as single ones mark the places to
        // fill in.
        return makeObject(text::format(R"({{"properties": {{"charm": {}, "home": {}}}, "assets": [],
                                           "positioning": {{"_type_": "positioning_point"}}}})",
                                       charm, isHome ? 1 : 0));
    }

    /// What the modifiers push ahead of that macro.
    static Value bonus(const std::vector<Ref<WorldObject>>& objects, const char* macro = "rest",
                       bool recursive = true) {
        script::Macro::Members members;
        for (const Ref<WorldObject>& object : objects)
            members.push_back(make<script::TargetObject>(*object));
        const auto context = make<script::ExecutionContext>();
        context->pushMacro().addExpressions(*Modifiers::getModifiersActions(members, macro, recursive));
        // Taken before the run, so the values can still be read once the macro has finished.
        const Ref<script::Stack> stack = context->getDataStack();
        context->execute();
        return stack->peek("charm");
    }
};

TEST_F(ModifiersTest, TheSumOverTheMembersIsCappedAfterEach) {
    EXPECT_EQ(bonus({withCharm(30), withCharm(30)}), 50);
    // 60 is cut to 50 before -20 is added. A cap on the final sum alone would give 40.
    EXPECT_EQ(bonus({withCharm(60), withCharm(-20)}), 30);
    // A sum of 0 pushes nothing, rather than a 0.
    EXPECT_TRUE(bonus({withCharm(20), withCharm(-20)}).isNullish());
    EXPECT_TRUE(bonus({withCharm(20)}, "work").isNullish());
}

TEST_F(ModifiersTest, AnUnaffectedObjectStillPassesOnItsHoldersValue) {
    const auto cat = withCharm(7, false);
    // The cat's own 7 does not count, as it is not a home. The 20 comes from its holder, and only
    // when the search is recursive.
    G::ownerships->updateOwnership(*cat, withCharm(20)->getUId(), std::nullopt);
    EXPECT_EQ(bonus({cat}), 20);
    EXPECT_TRUE(bonus({cat}, "rest", false).isNullish());
}

} // namespace
} // namespace zanderly::views
