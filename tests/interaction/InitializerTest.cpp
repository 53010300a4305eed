/*
 * Checks how script descriptions turn into what a player is offered: places on the HUD, the cost
 * and duration of a step, a job's background, a check on an object and a pair of HUD halves. The
 * fixture starts the scripts with the macro that the building step names and with 3 gold in
 * G::property, against which the step's cost is held. The job and the custom check are given world
 * objects instead, whose properties or running macros decide the result.
 */
#include "script/initializers/Initializer.h"
#include "interaction/initializers/BuildingInitializerDescriptor.h"
#include "interaction/initializers/HeroJobInitializerDescriptor.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "script/requirements/CustomSatisfiesRequirement.h"
#include "script/targets/TargetObject.h"
#include "support/ScriptTest.h"

namespace zanderly::interaction {
namespace {

using namespace script;

class Initializers : public ScriptTest {
protected:
    void SetUp() override {
        startScripts(R"({"macros": [{"id": "hero_work", "members": [[]], "actions": []}]})", R"({"gold": 3})");
    }
};

TEST(IngameHudPositions, CountColumnsOutwardsFromTheLeft) {
    // Three rows fill one column before the next begins, and the columns go -1, 1, -2, 2, -3, 3.
    // Column 3 is thus the sixth, and its row 2 gives 5 * 3 + 2 = 17.
    const std::array<int, 3> cases[] = {{-1, 0, 0}, {1, 0, 3}, {-2, 2, 8}, {3, 2, 17}};
    for (const auto [column, row, index] : cases) {
        EXPECT_EQ(IngameHudPosition(Value::list({column, row})).getIndex(), index);
        const IngameHudPosition position(Value::list({index}));
        EXPECT_EQ(position.getColumn(), column);
        EXPECT_EQ(position.getRow(), row);
    }
    EXPECT_FALSE(IngameHudPosition(Value::list()).valid());
    EXPECT_THROW(IngameHudPosition(Value::list({1, 2, 3})), std::invalid_argument);
}

TEST_F(Initializers, ABuildingStepCountsItsResourcesAndFindsANestedInterval) {
    const auto step = make<BuildingInitializerDescriptor>(parse(
        R"({"id": "roof", "macro": "hero_work", "cost": [["gold", 5]], "args": [{"args": [["interval", 40]]}]})"));
    EXPECT_EQ(step->getActionTime(), 40u);
    const Ref<RequirementDescription> gold = step->create(*make<TargetObject>(*makeObject()))->getRequirements().at(0);
    EXPECT_EQ(gold->getProgressText(), "3/5");
    EXPECT_THROW(gold->commit({}), std::invalid_argument);

    // The 3 added make 6, so the commit that was refused before now takes its 5 and leaves 1.
    G::property->add("gold", 3);
    gold->update();
    gold->commit({});
    EXPECT_EQ(G::property->getValue("gold"), 1);
}

TEST_F(Initializers, AMasteredJobGetsItsLaurels) {
    const auto job =
        make<HeroJobInitializerDescriptor>("hero_jobs", parse(R"({"id": "dig", "img": "popups/dig", "mastery": 2})"));
    job->create(*make<TargetObject>(*makeObject(R"({"properties": {"dig": 2}})")));
    EXPECT_EQ(job->getWidgetDescriptor()->getBackground(), "popups/job_mastery_dig");
    // The same descriptor is used again, so a background left over from the mastered object would
    // show here.
    job->create(*make<TargetObject>(*makeObject(R"({"properties": {"dig": 1}})")));
    EXPECT_EQ(job->getWidgetDescriptor()->getBackground(), "");
}

TEST_F(Initializers, TheLastCustomCheckDecides) {
    const auto idle = makeObject();
    const auto busy = makeObject(R"({"macros": [{"id": 1, "type": "macro", "source": "server"}]})");
    const auto requirement = make<CustomSatisfiesRequirement>();
    const auto holdsFor = [&](const Ref<world::WorldObject>& object) {
        requirement->update(object);
        return requirement->isFullfilled();
    };
    // As long as no check has been chosen, the requirement is not fulfilled, even for an idle
    // object.
    EXPECT_FALSE(holdsFor(idle));
    requirement->free();
    EXPECT_TRUE(holdsFor(idle));
    EXPECT_FALSE(holdsFor(busy));
    requirement->negate();
    EXPECT_FALSE(holdsFor(idle));
    EXPECT_TRUE(holdsFor(busy));
}

TEST_F(Initializers, APairOffersOnlyItsMainHalf) {
    const auto initializer = make<Initializer>(nullptr, *make<InitializerDescriptor>());
    const auto half = make<HUDDescriptor>(nullptr, script::Initializers{initializer});
    const auto pair = make<HUDPairDescriptor>(nullptr, half->setHideOnClick());
    EXPECT_TRUE(pair->getHideOnClick());
    EXPECT_EQ(pair->getAllInitializers().size(), 1u);
    // The main half is null here, so the other half's initializer is listed but not active until
    // the two change places.
    EXPECT_TRUE(pair->getActiveInitializers().empty());
    pair->reverseDescriptors();
    EXPECT_EQ(pair->getActiveInitializers().size(), 1u);
    pair->destroy();
    EXPECT_THROW(pair->getTarget(), std::logic_error);
}

} // namespace
} // namespace zanderly::interaction
