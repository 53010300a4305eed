/*
 * Runs script actions against an object that carries two controllers and checks which controller
 * answers, what is announced to listeners and what happens when an object is destroyed in the
 * middle of its own action. The two controller kinds are registered with descriptors that map
 * action names to the functions here. A call passes its arguments on the data stack of an
 * execution context, and its results are read from the same stack afterwards.
 */
#include "script/Kind.h"
#include "script/behaviours/Controllers.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Listener.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Bell : BaseObjectController {
    static constexpr std::string_view kKind = "controller_bell";
    using BaseObjectController::BaseObjectController;

    Result setData(const Value& data) override {
        note = data["note"];
        return Result::Ok;
    }

    Value note;
};

// Has a kind of its own but derives from Bell, so functions that ask an action for its Bell work
// on both.
struct Gong : Bell {
    static constexpr std::string_view kKind = "controller_gong";
    using Bell::Bell;
};

Result pushNote(Action& action, ExecutionContext& context) {
    // The controller is the one the action was resolved to, so the note pushed tells the tests
    // which controller answered.
    context.push("note", action.behaviour<Bell>()->note);
    return Result::Ok;
}

Result answerAsTold(Action&, ExecutionContext& context) {
    // The number given by the script becomes the result as it is. The tests use 8 for a failure, 0
    // for completion and 1 for a pause.
    return static_cast<Result>(context.getDataStack().pop("answer").toInt32());
}

template <class Kind>
struct Descriptor : DescriptorOf<Kind> {
    Descriptor() {
        // The base depends on the template parameter, so its members are not found without this->.
        this->addObtain("note", pushNote);
        this->addAction("answer", answerAsTold);
        this->addClient("answer", answerAsTold);
        this->addAction("shatter", [](Action& action, ExecutionContext&) {
            // Destroys the object that owns the controller while that controller's action is still
            // running.
            return action.behaviour<Bell>()->getOwner()->destroy();
        });
    }

    Value prepareData(Action&, ExecutionContext& context) override {
        // Turns the note argument of create_controller into the data that setData reads, taking it
        // off the stack on the way.
        return Value::record({{"note", context.getDataStack().pop("note")}});
    }
};

class Behaviours : public ScriptTest {
protected:
    Behaviours() {
        // The order matters: the kinds must be known before the object is made, because a
        // controller of an unknown kind is reported as a content error and left out.
        startScripts();
        G::behaviours->add(*make<Descriptor<Bell>>());
        G::behaviours->add(*make<Descriptor<Gong>>());
        object = makeObject(R"({"controllers": [{"_type_": "controller_gong", "note": "low"},
                                                {"_type_": "controller_bell", "note": "high"}]})");
        target = make<TargetObject>(*object);
    }

    Result exec(ActionType type, std::string_view name, std::string_view args = "[]") {
        // Each call gets a fresh context, so nothing is left over from the last one. It is kept in
        // the fixture for note and check to look at the stack once the call is over.
        context = make<ExecutionContext>();
        context->getDataStack().pushMultiple(parse(args));
        return G::behaviours->exec(target, {type, name}, *context);
    }

    Value note() {
        exec(ActionType::Obtain, "note");
        return context->getDataStack().peek("note");
    }

    Value check(std::string_view name, std::string_view args = "[]") {
        EXPECT_EQ(exec(ActionType::Satisfies, name, args), Result::Ok);
        return context->getDataStack().peek("satisfies");
    }

    Ref<world::WorldObject> object;
    Ref<ITarget> target;
    Ref<ExecutionContext> context;
};

TEST_F(Behaviours, TheFirstEntryAnswersUntilAScriptAddsAController) {
    EXPECT_EQ(note(), "low");
    // The lookup by Bell goes past the gong, although it stands first and derives from Bell, and
    // finds the entry of the bell's own kind.
    EXPECT_EQ(object->controller<Bell>()->note, "high");

    // Clears the marks left by setting up, so the one found below must come from
    // create_controller.
    object->cleanDirty();
    exec(ActionType::Action, "create_controller", R"([["controller_type", "controller_bell"], ["note", "new"]])");
    EXPECT_EQ(note(), "new");
    EXPECT_TRUE(object->dirtySources().has(world::DirtySource::Controllers));

    // Fetched before the drop, so that the dropped controller can still be asked for its owner.
    // The bell from the object's own data stays in place.
    const auto added = object->controller<Bell>();
    exec(ActionType::Action, "drop_controller", R"([["controller_type", "controller_bell"]])");
    EXPECT_FALSE(added->getOwner());
    EXPECT_EQ(note(), "low");
    EXPECT_EQ(object->controller<Bell>()->note, "high");
}

TEST_F(Behaviours, ScriptsTestForControllers) {
    EXPECT_EQ(check("has_controller", R"([["controller_type", "controller_bell"]])"), true);
    EXPECT_EQ(check("has_controller", R"([["controller_type", "controller_horn"]])"), false);
    // The operator compares the type with the argument named first, or with the one named third if
    // there is one. It looks at the answering controller, the gong, so the next line is false
    // although the object has a bell too.
    EXPECT_EQ(check("controller_type", R"([["operator", ["k", "equals"]], ["k", "controller_gong"]])"), true);
    EXPECT_EQ(check("controller_type", R"([["operator", ["k", "equals", "v"]], ["v", "controller_bell"]])"), false);
    EXPECT_EQ(check("controller_type", R"([["operator", ["k", "not_exists"]]])"), false);
    EXPECT_EQ(check("unheard_of"), false);
}

TEST_F(Behaviours, AnUnknownControllerKindIsAContentError) {
    EXPECT_EQ(exec(ActionType::Action, "create_controller", R"([["controller_type", "horn"]])"), Result::Failed);
    const auto other = makeObject(R"({"controllers": [{"_type_": "harp"}, {"_type_": "controller_bell"}]})");
    // The unknown harp is skipped with an error and does not keep the bell after it from being
    // made.
    EXPECT_EQ(other->controllers->getControllers().size(), 1U);
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("horn"), HasSubstr("harp")));
}

TEST_F(Behaviours, EveryActionThatDoesNotFailIsAnnounced) {
    const auto heard = make<Listener>("heard", Uri{"object", "action", "answer"});
    EXPECT_EQ(exec(ActionType::Action, "answer", R"([["answer", 8]])"), Result::Failed);
    EXPECT_EQ(heard->getProgress(), 0);
    EXPECT_EQ(exec(ActionType::Action, "answer", R"([["answer", 0]])"), Result::Completed);
    EXPECT_EQ(heard->getProgress(), 1);

    EXPECT_EQ(exec(ActionType::Client, "answer", R"([["answer", 8]])"), Result::Failed);
    EXPECT_EQ(exec(ActionType::Client, "answer", R"([["answer", 1]])"), Result::Paused);
    // The name is registered as an action and as a client call but not as an obtain, so it cannot
    // be found under that type.
    EXPECT_EQ(exec(ActionType::Obtain, "answer"), Result::Failed);
    // Both the bell's and the gong's descriptor offer it.
    EXPECT_EQ(G::behaviours->getActionDescriptors({ActionType::Client, "answer"}).size(), 2U);
}

TEST_F(Behaviours, AnIdentityMayDestroyItself) {
    const auto heard = make<Listener>("heard", Uri{"object", "action", "shatter"});
    context = make<ExecutionContext>();
    // The first record destroys the target of the second. The first is still announced although
    // its object is gone by then, and the second adds nothing, which leaves the progress at 1.
    context->push("identity", target).pushMacro().parseExpressions(parse(R"([
        {"type": "action", "name": "shatter", "target": "identity"},
        {"type": "action", "name": "shatter", "target": "identity"}])"));
    context->execute();
    EXPECT_TRUE(object->isDestroyed());
    EXPECT_FALSE(object->controller<Bell>());
    EXPECT_EQ(heard->getProgress(), 1);
}

TEST_F(Behaviours, AFilterThatSetsItselfOffIsCutOff) {
    struct Curious : Listener {
        using Listener::Listener;
        bool accepts(ITarget& source, const Ref<ExecutionContext>&) override {
            const Value filter = parse(R"([["satisfies", "has_controller"]])");
            // Verifying has_controller is itself a satisfies action, so it asks this listener
            // again. The second call runs when the first fails, so a cut-off that failed just the
            // innermost call would start a new descent at each level on the way back. A single
            // error is expected for the whole.
            return source.verify(filter) || source.verify(filter);
        }
    };
    make<Curious>("curious", Uri{"object", "satisfies"});
    check("has_controller");
    EXPECT_THAT(takeContentErrors(), ElementsAre(HasSubstr("without end")));
    EXPECT_EQ(note(), "low");
}

TEST_F(Behaviours, ObjectsAndRunsLeaveNothingBehind) {
    const auto play = [&] {
        const auto other = makeObject(R"({"controllers": [{"_type_": "controller_bell"}]})");
        // Makes the object reachable from its own properties. Such a circle keeps itself alive
        // under reference counting unless destroying the object breaks it.
        other->properties->setValue("self", other->properties->getTarget());
        run(R"([{"type": "obtain", "name": "note"}, {"type": "action", "name": "+", "target": "stack"}])", other);
        other->destroy();
    };
    // Flushed before both counts, so that neither includes objects still waiting to be released.
    flush();
    const std::size_t before = Object::liveCount();
    play();
    flush();
    EXPECT_EQ(Object::liveCount(), before);
}

} // namespace
} // namespace zanderly::script
