/*
 * Plays scripts in a simulation, where dummies and a separate bag stand in for the real object and
 * player. The tests compare both sides after a run, then read the recorded uris, the unmet
 * requirements and the outcome of each fork. The last test counts live objects to show that a
 * finished simulation releases what it made.
 */
#include "script/simulation/Simulation.h"

#include "script/Kind.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/TargetObject.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

/// A kind whose action "choose" marks the object with the kind's name.
struct ChooserDescriptor final : BehaviourDescriptor {
    // The action captures kind as a view, so the text behind it must outlive the descriptor; the
    // string literals used here do.
    explicit ChooserDescriptor(std::string_view kind) : BehaviourDescriptor(kind) {
        addAction("choose", [kind](Action& action, ExecutionContext&) {
            action.getProperties()->add(kind, 1);
            return Result::Ok;
        });
    }

    Ref<IBehaviour> instantiate(ITarget&) override { return nullptr; }
};

class Simulations : public ScriptTest {
protected:
    void SetUp() override {
        startScripts("{}", R"({"gold": 5})");
        _object = makeObject(R"({"properties": {"age": 2}})");
    }

    // Wraps the script in an initializer named test and run, which is where the recorded finish
    // uri gets its last two parts. _object must exist by then.
    void play(const Simulation& simulation, std::string_view script) {
        const auto descriptor = make<InitializerDescriptor>("test", "run");
        descriptor->setSequence(make<Sequence>()->parseExpressions(parse(script)));
        simulation->init(*descriptor, {make<TargetObject>(*_object)}).execute();
    }

    static Ref<script::RequirementTargetDescriptor> wanting(std::string_view type) {
        return make<script::RequirementTargetDescriptor>(parse(type), Value::list())->fillUriDetails();
    }

    Ref<world::WorldObject> _object;
};

TEST_F(Simulations, ChangeOnlyTheirDummiesAndRecordWhatWouldHappen) {
    const Simulation simulation("test", "run");
    play(simulation, R"([["job", "dig"], {"type": "wait", "name": "interval"},
        {"type": "action", "name": "property", "args": [["age", 1], ["operator", ["age", "add"]]]},
        {"type": "action", "name": "drop", "args": [["resources", [["gold", 7]]]]},
        {"type": "action", "name": "destroy"}])");

    EXPECT_FALSE(_object->isDestroyed());
    EXPECT_EQ(_object->properties->getValue("age"), 2);
    EXPECT_EQ(G::property->getValue("gold"), 5);
    EXPECT_EQ(simulation->getDummies().at(0)->properties().getValue("age"), 3);
    // The simulated bag does not start with the player's 5 gold, so the drop alone makes 7.
    // Reaching this record also shows that the wait did not stop the run.
    EXPECT_EQ(simulation->properties().getValue("gold"), 7);

    const UriSet& uris = simulation->getUris();
    EXPECT_TRUE(uris.hasUri({"properties", "add", "gold"}));
    // A leading part of a recorded uri is enough for a match, but a longer one than was recorded
    // is not.
    EXPECT_TRUE(uris.hasUri({"object", "action"}));
    EXPECT_FALSE(uris.hasUri({"object", "action", "destroy", "twice"}));
    EXPECT_TRUE(uris.hasUri({"initializers", "finish", "test", "run"}));
    EXPECT_TRUE(uris.getKVNodes().at("job").at("dig")->getChild("object", false));
}

// Both kinds offer choose and the record names neither, so the run splits in two. Each fork plays
// the rest of the script too, hence age 3 in both. A requirement met in one fork counts as met:
// right succeeds in the second alone and is not listed as unfulfilled.
TEST_F(Simulations, EachKindsActionIsPlayedOutInAForkOfItsOwn) {
    G::behaviours->add(*make<ChooserDescriptor>("left"));
    G::behaviours->add(*make<ChooserDescriptor>("right"));
    const Simulation simulation;
    const auto unmet = wanting(R"(["object", "action", "sell"])");
    simulation->testRequirements({wanting(R"(["properties", "add", "right"])"), unmet});
    play(simulation, R"([{"type": "action", "name": "choose"},
        {"type": "action", "name": "property", "args": [["age", 1], ["operator", ["age", "add"]]]}])");

    std::vector<Value> outcomes;
    simulation->explore(
        [&](DummyContext& each) { outcomes.push_back(each.getDummies().at(0)->properties().getValues()); });
    EXPECT_THAT(outcomes,
                testing::ElementsAre(IsJson(R"({"age": 3, "left": 1})"), IsJson(R"({"age": 3, "right": 1})")));
    EXPECT_THAT(simulation->getUnfullfilled(), testing::ElementsAre(unmet));
}

TEST_F(Simulations, BlankDummiesMeetNoRequirementAndNothingOutlivesTheScope) {
    const auto simulate = [&] {
        const Simulation simulation;
        simulation->testRequirements({wanting(R"(["object", "action", "destroy"])")});
        const auto script = make<Sequence>();
        script->parseExpressions(parse(R"([{"type": "action", "name": "destroy"},
            {"type": "obtain", "name": "identity", "target": "game"}])"));
        // With no object behind the dummy, its destroy does not count towards the requirement,
        // which stays open.
        simulation->initSequence(*script, {nullptr}).execute();
        EXPECT_EQ(simulation->getUnfullfilled().size(), 1u);
    };
    // Releases still pending from the setup must be done before counting, or they would distort
    // the comparison.
    flush();
    const std::size_t before = Object::liveCount();
    simulate();
    flush();
    EXPECT_EQ(Object::liveCount(), before);
}

} // namespace
} // namespace zanderly::script
