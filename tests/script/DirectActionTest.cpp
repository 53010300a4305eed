#include "base/Json.h"
#include "script/behaviours/Action.h"
#include "script/language/ReusableContext.h"
#include "script/uris/Listener.h"
#include "script/uris/Uris.h"
#include "support/ScriptTest.h"

namespace zanderly::script {
namespace {

using testing::ElementsAre;

constexpr std::string_view kBag = R"({"gold": 15, "wood": 150, "shelves": 200})";
/// What lies on the stack under a record's own arguments: entries of the same names, which a record that leaves out
/// its value takes instead.
constexpr std::string_view kBelow = R"([["gold", 7], ["price", 3], ["operator", ["wood", "add"]]])";

Value record(std::string_view args) {
    return json::decode(
        text::format(R"([{{"type": "action", "name": "property", "target": "game", "args": {}}}])", args));
}

/// Hears the action, and looks at the stack as requirements' filters do.
class ActionListener final : public Listener {
public:
    explicit ActionListener(bool accepting)
        : Listener("action", Uri{"game", "action", "property"}, 0, 1'000'000), _accepting(accepting) {}

    bool accepts(ITarget&, const Ref<ExecutionContext>& context) override {
        seen.push_back(context ? context->getDataStack().peek("gold") : Value());
        return _accepting;
    }

    std::vector<Value> seen;

private:
    bool _accepting;
};

/// A record of the game that changes a property runs without its arguments on the stack once it has run, wherever
/// nobody hears the action. These hold it to what the interpreter does.
class DirectActions : public ScriptTest {
protected:
    DirectActions() {
        startScripts(R"({
            "properties": [{"id": "gold"}, {"id": "wood", "category": ["goods"]}, {"id": "clay", "category": ["goods"]},
                           {"id": "shelves", "category": ["room"]}],
            "property_categories": [{"id": "goods", "takes": ["sum", "storage"]},
                                    {"id": "room", "provides": ["sum", "storage"]}]
        })",
                     kBag);
        _announced = make<Listener>("bag", Uri{"properties"}, 0, 1'000'000);
        G::property->changed.add(owner.get(), [this](std::string_view key, const Value& before, const Value& after) {
            _changes.push(Value::list({key, before, after}));
        });
    }

    /// Runs the content's one parse of the script three times on a bag and a stack as they were at the start, each run
    /// in a context of its own, and answers what they left: the bag, the stack, the changes the bag told of, what it
    /// announced and the storage.
    Value runThrice(const Value& records) {
        G::property->setup(json::decode(kBag));
        _changes = Value::list();
        const std::int32_t announcedBefore = _announced->getProgress();
        const auto stack = make<Stack>(json::decode(kBelow));
        for (int run = 0; run < 3; ++run) {
            const auto context = make<ExecutionContext>();
            context->setDataStack(*stack);
            context->pushMacro().addExpressions(G::behaviours->contentScript(records));
            context->execute();
        }
        return Value::record({{"bag", G::property->getRaw().clone()},
                              {"stack", stack->contentsRaw()},
                              {"changes", _changes},
                              {"announced", _announced->getProgress() - announcedBefore},
                              {"stored", G::property->getStorage("storage").getAmount()}});
    }

    /// Hears every announcement of the bag, which a change makes whether or not anybody hears the action.
    Ref<Listener> _announced;
    Value _changes = Value::list();
};

TEST_F(DirectActions, AgreeWithTheInterpreter) {
    for (const std::string_view args : {
             R"([["gold", 5], ["operator", ["gold", "add"]]])",
             R"([["operator", ["gold", "subtract", "price"]], ["price", "2"]])",
             R"([["amount", 4], ["operator", ["clay", "add", "amount"]]])",
             R"([["flag", "on"], ["operator", ["flag", "set"]]])",
             R"([["gold", 0], ["operator", ["gold", "set"]]])",
             R"([["wood", 1], ["operator", ["wood", "delete"]]])",
             R"([["gold", 1], ["operator", ["gold", "polish"]]])",
             R"([["gold", null], ["operator", ["gold", "add"]]])",
             R"([["gold", "many"], ["operator", ["gold", "add"]]])",
             // Each of these leaves the stack otherwise than without its own arguments, or takes what lies under them.
             R"([["operator", ["gold", "add"]]])",
             R"([["gold", 1], ["operator", ["gold", "add"]], ["price", 9]])",
             R"([["price", 1], ["operator", ["gold", "add"]]])",
             R"([["gold", 2], ["gold", 3], ["operator", ["gold", "add"]]])",
             R"([["operator", ["gold", "add", "operator"]], ["operator", ["gold", "add"]]])",
             R"([[5, 1], ["operator", [5, "add"]]])",
             R"([["gold", 1], ["operator", "gold"]])",
         }) {
        const Value records = record(args);
        // Somebody who hears the action, even to refuse it, has every run take the interpreter's way.
        const auto refusing = make<ActionListener>(false);
        const Value interpreted = runThrice(records);
        G::uris->unregisterListener(*refusing);
        runThrice(records); // The first run after a listener went learns that nobody hears.
        const Value direct = runThrice(records);
        EXPECT_TRUE(deepEquals(direct, interpreted)) << args << "\n" << direct << "\n" << interpreted;
    }
}

TEST_F(DirectActions, ARunAfterAChangeOfWhatTheRecordKeptTakesTheInterpretersWay) {
    const auto addGold = ReusableContext::of(record(R"([["gold", 1], ["operator", ["gold", "add"]]])"));
    const auto runTwice = [&] {
        addGold->execute();
        addGold->execute();
    };
    runTwice();

    const auto listener = make<ActionListener>(true);
    runTwice();
    EXPECT_THAT(listener->seen, ElementsAre(1, 1));
    EXPECT_EQ(listener->getProgress(), 2);
    G::uris->unregisterListener(*listener);
    runTwice();
    EXPECT_EQ(listener->getProgress(), 2);
    EXPECT_EQ(G::property->getValue("gold"), 21);

    const Ref<Properties> replaced = G::property;
    G::playerState = json::decode(R"({"properties": {"gold": 100}})");
    G::behaviours->init();
    runTwice();
    EXPECT_EQ(G::property->getValue("gold"), 102);

    // A reload makes another manager, while the last one may still stand with its actions.
    const Ref<BehaviourManager> before = G::behaviours;
    G::playerState = json::decode(R"({"properties": {"gold": 50}})");
    G::behaviours = make<BehaviourManager>();
    G::behaviours->init();
    runTwice();
    EXPECT_EQ(G::property->getValue("gold"), 52);
    EXPECT_EQ(replaced->getValue("gold"), 21);
    EXPECT_EQ(before->gameAction({ActionType::Action, "property"})->getProperties()->getValue("gold"), 102);
}

} // namespace
} // namespace zanderly::script
