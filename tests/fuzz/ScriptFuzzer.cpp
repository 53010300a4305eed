/*
 * Spells scripts out of the input's bytes and runs them on a world object in three ways: in a
 * simulation, plainly, and as a schedule whose pauses are ended. The game's registry is built once
 * and shared by all inputs, so each input first puts its own tables, player state and listener in
 * place, then makes a new object for each run. The writer hands out bytes in the order in which it
 * is asked, so the order of these steps decides what an input means.
 */
#include "base/Json.h"
#include "base/Numbers.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "platform/InputEvents.h"
#include "platform/Loop.h"
#include "script/BehaviourManager.h"
#include "script/language/ExecutionContext.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/simulation/Simulation.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Listener.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "support/TestRenderer.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

using namespace zanderly;

namespace {

// A choice is a byte modulo the group's size, so adding a word changes what existing inputs spell.
// A repeated word is drawn more often: action has two of the six places among the types.
constexpr std::string_view kVocabulary = R"({
    "types": ["action", "action", "obtain", "satisfies", "client", "wait"],
    "targets": ["game", "stack", "identity", 0, 1, -1],
    "names": ["property", "push_macro", "queue_macro", "multiply_resources", "increase_rewards_chance", "draw_rewards",
              "conditional_drop", "draw", "img", "parameters", "create_controller", "drop_controller", "add_resources",
              "controller_type", "has_controller", "equals", "greater", "xor", "+", "/", "%", "max", "concat",
              "append_left", "append_right", "add", "subtract", "set", "delete", "exists", "fuzzed", "category",
              "busy", "macros", "suspend", "destroy", "identity", "interval", "time"],
    "keys": ["key", "operator", "gold", "wood", "floors", "identity", "macro_id", "satisfies", "resources", "draws",
             "multiplier", "rewards_drop", "bonus_chance", "controller_type", "properties", "id", "origin", "type",
             "chance", "item", "children", "normalized_children", "additional_chance", "guaranteed_amount", "fuzzed",
             "interval", "time", "visible"]
})";

// The id "fuzzed" is also in the vocabulary, so scripts can name these entries. play() adds the
// macro's actions and the category's satisfies before it sets the tables.
constexpr std::string_view kTables = R"({
    "properties": [{"id": "wood", "category": ["goods"]}, {"id": "floors", "category": ["boost"]}],
    "property_categories": [{"id": "goods", "takes": ["sum", "s"]}, {"id": "boost", "provides": ["mul", "s"]}],
    "random_spawns": [{"id": "fuzzed"}], "macros": [{"id": "fuzzed"}], "categories": [{"id": "fuzzed"}]
})";

/// Spells scripts out of the input's bytes, mostly in words that the engine knows, so that few runs are wasted.
class ScriptWriter {
public:
    explicit ScriptWriter(ByteView input) : _input(input) {}

    // Writes up to eleven records, about one in eight of them a bare value instead of a call. Once
    // the bytes run out, next() gives 0, so each further record is just the word "key".
    Value script() {
        Value records = Value::list();
        for (int count = next(12); count > 0; --count)
            records.push(next(8) == 0 ? value() : call());
        return records;
    }

    Value value(int depth = 0) {
        constexpr double kOddNumbers[] = {0.5, -1, 2147483647, -2147483648.0, 1e300, kInfinity, kNaN};
        constexpr int kMaxDepth = 5;
        // At depth 5 only the six plain cases remain, which ends the nesting. A container holds at
        // most four entries, so the size is bounded too.
        switch (next(depth < kMaxDepth ? 8 : 6)) {
        case 0: return word("keys");
        case 1: return word("names");
        case 2: return next(10);
        case 3: return kOddNumbers[next(std::size(kOddNumbers))];
        case 4: return next(2) == 0;
        case 5: return nullptr;
        case 6: return container(Value::list(), depth);
        default: return container(Value::record(), depth);
        }
    }

private:
    // Uses up one byte per choice: a byte of 200 among 12 choices gives 200 % 12 = 8. Past the end
    // it gives 0, so counts drawn there are zero. The number of choices must not be zero.
    int next(std::size_t choices) { return _position < _input.size() ? _input[_position++] % choices : 0; }

    Value word(std::string_view group) {
        const Value words = _vocabulary[group];
        return words[next(words.size())];
    }

    Value container(const Value& filled, int depth) {
        for (int count = next(5); count > 0; --count) {
            // A list's next index is its size, so each value is appended, while a record may draw
            // the same key twice. The key's byte is taken before those of its value.
            const Value key = filled.isList() ? Value(filled.size()) : word("keys");
            filled.set(key, value(depth + 1));
        }
        return filled;
    }

    Value call() {
        const Value args = Value::list();
        // The arguments, up to three pairs of key and value, are drawn before type, name and
        // target. Braced lists are evaluated from left to right, which fixes the order of the
        // bytes within them.
        for (int count = next(4); count > 0; --count)
            args.push(Value::list({word("keys"), value()}));
        return Value::record(
            {{"type", word("types")}, {"name", word("names")}, {"target", word("targets")}, {"args", args}});
    }

    ByteView _input;
    std::size_t _position = 0;
    Value _vocabulary = json::decode(kVocabulary);
};

/// Tests the source of every property change against a filter, as a quest does.
class FilteringListener final : public script::Listener {
public:
    explicit FilteringListener(Value filter) : Listener("fuzz", {"properties"}), _filter(std::move(filter)) {}

    bool accepts(script::ITarget& target, const Ref<script::ExecutionContext>&) override {
        return target.verify(_filter);
    }

private:
    Value _filter;
};

// Pushes the target as "identity" and makes it the member of a new macro, which the caller fills
// with expressions before executing the context.
script::Macro& prepare(script::ExecutionContext& context, script::ITarget& target) {
    return context.push("identity", Ref(target)).pushMacro().setMembers({target}).initMembers();
}

void runPlainly(const Value& records, script::ITarget& target) {
    const auto context = make<script::ExecutionContext>();
    prepare(*context, target).parseExpressions(records);
    context->execute();
}

/// Ends its first few pauses as a player would, by hastening a wait or tapping the object.
void runAsSchedule(const Value& records, script::ITarget& target) {
    // A script may pause again each time it goes on, so the number of pauses ended is limited.
    constexpr int kPauses = 8;
    const Ref<script::Schedule> schedule = G::macros->createSchedule({}, nullptr);
    prepare(*schedule, target).parseExpressions(records);
    schedule->execute();
    for (int pause = 0; pause < kPauses; ++pause) {
        if (schedule->getTimeout())
            schedule->hasten();
        else if (const auto object = target.worldObject())
            object->onClick(platform::TouchEvent(platform::TouchEvent::kTap, {}));
    }
    schedule->clean();
}

void simulate(const Value& records, script::ITarget& target) {
    const script::Simulation simulation;
    simulation->initSequence(make<script::Sequence>()->parseExpressions(records), {target}).execute();
}

void play(ScriptWriter& writer) {
    const Value records = writer.script();
    const Value tables = json::decode(kTables);
    tables["macros"][0].set("actions", writer.script());
    tables["categories"][0].set("satisfies", writer.script());
    G::cnt->setTables(tables);
    G::playerState = Value::record({{"properties", Value::record()}});
    G::behaviours->init();
    G::uris = make<script::Uris>();
    make<FilteringListener>(writer.value());

    for (const auto run : {simulate, runPlainly, runAsSchedule}) {
        const Value record = json::decode(R"({"properties": {}, "controllers": [], "macros": []})");
        record.set("uid", script::UId::newFree().getRaw());
        const auto object = world::WorldObject::createWorldObject(record);
        // As in the game, what a script breaks costs its turn; with no server or village here, that happens often.
        platform::loop().runTurn([&] { run(records, *make<script::TargetObject>(*object)); });
        // Outside the turn, so that the object goes even when the script has broken off its turn.
        object->destroy();
    }
}

/// The registry with its managers, and no server or village.
struct BareGame {
    // The order counts: the layers are built from the device, which must be set by then, and the
    // tables are in place before initNeeded() runs.
    BareGame() {
        platform.installExtension(extensions::Device::kIdentifier);
        G::create();
        G::device = renderer.device;
        G::layers = make<views::Layers>(*G::device);
        world::WorldLayers::install(G::layers);
        G::camera = make<world::Camera>();
        G::cnt->setTables(json::decode(kTables));
        G::initNeeded();
    }

    TestPlatform platform;
    TestRenderer renderer{platform};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static BareGame* const game = new BareGame; // Never torn down: the registry would outlive it.
    ScriptWriter writer({data, size});
    play(writer);
    // Broken scripts are expected here, so their errors are dropped and do not pile up from one
    // input to the next.
    game->platform.takeErrors();
    Object::drainReleased();
    return 0;
}
