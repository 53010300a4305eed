/*
 * Checks how a user action turns into requirements, costs and arguments for a target, and how a
 * category words its progress. The tables define categories by the properties an object has, a
 * macro with its members, the action on it and a custom action that extends it. The scripts start
 * with these tables before each test, which then makes objects whose properties decide the
 * categories they fall into.
 */
#include "script/initializers/UserAction.h"
#include "base/Text.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/requirements/CostRequirement.h"
#include "script/targets/TargetObject.h"
#include "shell/T.h"
#include "support/ScriptTest.h"
#include "world/categories/CategoryCache.h"

namespace zanderly::script {
namespace {

// The custom action lists two categories for the macro's three members, so one den must also be
// wild and the other need not be.
constexpr std::string_view kTables = R"({
    "categories": [
        {"id": "animal", "satisfies": [
            {"type": "satisfies", "name": "property", "args": [["operator", ["legs", "exists"]]]}]},
        {"id": "wild", "satisfies": [
            {"type": "satisfies", "name": "property", "args": [["operator", ["wild", "exists"]]]}]},
        {"id": "den", "satisfies": [
            {"type": "satisfies", "name": "property", "args": [["operator", ["free_spots", "exists"]]]}]}],
    "macros": [{"id": "feed", "members": ["animal", "den", "den"], "actions": []}],
    "user_actions": [{"id": "feed", "type": "custom_actions", "target": "feed", "cost": [["gold", 1]],
                      "args": [["interval", 30]]}],
    "custom_actions": [{"user_action": "feed", "category": ["wild", "wild"], "cost": [["gold", 3]],
                        "args": [["interval", 90]]}]
})";

class UserActions : public ScriptTest {
protected:
    void SetUp() override { startScripts(kTables); }

    /// Only an object that can be seen has categories.
    Ref<ITarget> objectWith(std::string_view properties) {
        // Doubled braces are format escapes for single ones; the bare pair takes the properties.
        return make<TargetObject>(*makeObject(text::format(R"({{"properties": {}, "assets": [],
            "positioning": {{"_type_": "positioning_tile", "col": 0, "row": 0}}}})",
                                                           properties)));
    }
};

TEST_F(UserActions, ACustomActionExtendsTheActionOnlyForItsOwners) {
    const Ref<UserAction> feed = G::categories->getUserAction("feed");
    const auto tame = objectWith(R"({"legs": 4})");
    const auto wild = objectWith(R"({"legs": 4, "wild": 1, "action_cost": [["gold", 2]]})");

    const Requirements plain = feed->create(*tame)->getRequirements();
    // The macro names den twice, which gives one requirement asking for 2.
    EXPECT_EQ(plain.front()->getRequired(), 2);
    EXPECT_THAT(plain.back().as<CostRequirement>()->getCost(), IsJson(R"([["gold", 1]])"));
    EXPECT_THAT(feed->getArgs(tame), IsJson(R"([["interval", 30]])"));

    // The two dens no longer share a requirement, since one must be wild.
    const Requirements extended = feed->create(*wild)->getRequirements();
    EXPECT_EQ(extended.size(), plain.size() + 1);
    // Costs are listed side by side and not summed: the action's, the object's own action_cost,
    // then the custom action's.
    EXPECT_THAT(extended.back().as<CostRequirement>()->getCost(), IsJson(R"([["gold", 1], ["gold", 2], ["gold", 3]])"));
    EXPECT_THAT(feed->getArgs(wild), IsJson(R"([["interval", 90], ["interval", 30]])"));
    // Without a target the custom action's arguments are included, as for one of its owners.
    EXPECT_THAT(feed->getArgs(nullptr), IsJson(R"([["interval", 90], ["interval", 30]])"));
}

TEST_F(UserActions, ACategoryCanWordItsOwnProgress) {
    objectWith(R"({"free_spots": 3, "health": 2, "health_max": 5})");
    objectWith(R"({"free_spots": 1, "health": 4})");
    const auto progressWith = [](std::string_view behaviour) {
        // Must precede making the requirement, and replaces the behaviour set by the call before.
        G::cnt->getData(T::CATEGORIES, "den").set("behaviour", parse(behaviour));
        return make<CategoriesRequirement>("den", 1)->getProgressText();
    };
    // Two dens exist and 1 is required, so the count is not capped. Free spots then add up to 3 +
    // 1 = 4 and health to 2 + 4 = 6, while hero_health shows the first object alone, 2 of 5.
    EXPECT_EQ(progressWith("{}"), "2/1");
    EXPECT_EQ(progressWith(R"({"text_method": "shelter_slot"})"), "0/4");
    EXPECT_EQ(progressWith(R"({"text_method": "property", "text_args": ["health"]})"), "6");
    EXPECT_EQ(progressWith(R"({"text_method": "hero_health"})"), "%i{popups/gui_icon_heart}2/5");
    EXPECT_THROW(progressWith(R"({"text_method": "poem"})"), std::invalid_argument);
}

} // namespace
} // namespace zanderly::script
