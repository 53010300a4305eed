#include "world/categories/PropertyTests.h"

#include "script/behaviours/Action.h"
#include "script/behaviours/ActionDescriptor.h"
#include "script/language/Stack.h"
#include "script/properties/Properties.h"
#include "script/targets/TargetObject.h"
#include "script/targets/TargetStack.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "world/categories/TestRecord.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::world {
namespace {

/// What such a test asks: of which property, how, and of what constant.
struct Question {
    std::string key;
    std::string operation;
    Value constant;
    /// Where the constant lies among the arguments.
    std::string valueKey;
};

/// The value that the interpreter would take off the stack under `name`: the last argument of that name.
const Value* argumentNamed(const Value& args, std::string_view name, Value& found) {
    bool any = false;
    for (const Value pair : args.items()) {
        const Value pairName = pair[0];
        if (pairName.isText() && pairName.text() == name) {
            found = pair[1];
            any = true;
        }
    }
    return any ? &found : nullptr;
}

/// A script of one record that asks the properties of its own target (the object), with constant arguments only.
std::optional<Question> questionOf(const Value& script) {
    const std::optional<TestRecord> record = testRecordOf(script);
    if (!record || record->name != "property")
        return std::nullopt;
    const Value& args = record->args;
    for (const Value pair : args.items())
        if (pair[0] != "operator" && !isConstant(pair[1]))
            return std::nullopt;

    Value request;
    if (!argumentNamed(args, "operator", request) || !request.isList() || !request[0].isText() || !request[1].isText())
        return std::nullopt;
    Question question{request[0].toText(), request[1].toText(), Value()};
    if (question.operation == "exists" || question.operation == "not_exists")
        return question;
    if (question.operation != "equals")
        return std::nullopt;
    const Value valueKey = request[2].truthy() ? request[2] : request[0];
    if (!valueKey.isText() || valueKey.text() == "operator" || !argumentNamed(args, valueKey.text(), question.constant))
        return std::nullopt;
    question.valueKey = valueKey.toText();
    return question;
}

/// A record that joins the two answers on top of the stack into one: the stack's "and" of its "satisfies".
bool isAnd(const Value& record) {
    if (!record.isRecord() || record.size() != 4 || record["type"] != "action" || record["name"] != "and" ||
        record["target"] != "stack")
        return false;
    const Value args = record["args"];
    return args.isList() && args.size() == 1 && args[0].isList() && args[0].size() == 2 && args[0][0] == "key" &&
           args[0][1].isList() && args[0][1].size() == 1 && args[0][1][0] == "satisfies";
}

/// A test of several such records, each followed or all followed by the stack's "and" until one answer is left, that
/// holds when all of them do. Each record may give only its request and the value it compares, which its handler takes
/// off the stack, so that it meets nothing of the records before it but their answers.
std::optional<std::vector<Question>> conjunctionOf(const Value& script) {
    if (!script.isList() || script.size() < 3)
        return std::nullopt;
    std::vector<Question> questions;
    std::size_t answers = 0;
    for (const Value record : script.items()) {
        if (isAnd(record)) {
            if (answers < 2)
                return std::nullopt;
            --answers;
            continue;
        }
        std::optional<Question> question = questionOf(Value::list({record}));
        if (!question || question->key == "satisfies" || question->key == "key" ||
            record["args"].size() != (question->operation == "equals" ? 2 : 1) ||
            (question->operation == "equals" && (question->valueKey == "satisfies" || question->valueKey == "key")))
            return std::nullopt;
        questions.push_back(std::move(*question));
        ++answers;
    }
    if (answers != 1 || questions.size() < 2)
        return std::nullopt;
    return questions;
}

/// The action that the interpreter would find for the test on the object: the first behaviour's that has one.
Ref<script::Action> propertyTestOf(WorldObject& object) {
    static const script::ActionKey kTest{script::ActionType::Satisfies, "property"};
    for (const Ref<script::IBehaviour>& behaviour : object.behaviours)
        if (Ref<script::Action> action = behaviour->getAction(kTest))
            return action;
    return nullptr;
}

} // namespace

PropertyTests::ByProperty& PropertyTests::property(const std::string& key) {
    const auto found = std::ranges::find(_properties, key, &ByProperty::key);
    if (found != _properties.end())
        return *found;
    return _properties.emplace_back(ByProperty{.key = key});
}

std::size_t PropertyTests::ask(const std::string& key, std::string_view operation, const Value& constant) {
    const std::size_t index = _questions++;
    ByProperty& byProperty = property(key);
    if (operation == "exists")
        byProperty.exists.push_back(index);
    else if (operation == "not_exists")
        byProperty.missing.push_back(index);
    else {
        if (constant.isText())
            byProperty.byText[constant.toText()].push_back(index);
        byProperty.equals.push_back({constant, index});
    }
    return index;
}

bool PropertyTests::add(const std::string& category, const Value& script) {
    std::vector<std::size_t> allOf;
    if (const std::optional<Question> question = questionOf(script))
        allOf.push_back(ask(question->key, question->operation, question->constant));
    else if (const std::optional<std::vector<Question>> questions = conjunctionOf(script)) {
        for (const Question& each : *questions)
            allOf.push_back(ask(each.key, each.operation, each.constant));
        if (!_stack)
            _stack = make<script::TargetStack>(*make<script::Stack>());
    } else
        return false;
    _categories.push_back(category);
    _allOf.push_back(std::move(allOf));
    return true;
}

bool PropertyTests::joiningGoesUnheard() {
    static const script::Uri joining{std::string(script::TargetStack::TYPE), "action", "and"};
    if (G::uris->unheard(_joining, joining))
        return true;
    // Learnt as the interpreter's run would learn it; a listener that is there, hearing or not, leaves it to that run.
    [[maybe_unused]] const script::Notification chosen = G::uris->notification(_joining, joining, *_stack);
    return G::uris->unheard(_joining, joining);
}

bool PropertyTests::answer(WorldObject& object, std::vector<std::uint8_t>& passes) {
    passes.assign(_categories.size(), 0);
    const Ref<script::Action> test = propertyTestOf(object);
    // Without such a behaviour the interpreter answers no to every one of them.
    if (!test)
        return true;
    const Ref<script::Properties> properties = test->getProperties();
    if (!properties || !test->getDescriptor().goesUnheard(script::TargetObject::TYPE) ||
        (_stack && !joiningGoesUnheard()))
        return false;

    std::vector<std::uint8_t>& holds = _holds;
    holds.assign(_questions, 0);

    for (ByProperty& byProperty : _properties) {
        const bool has = properties->hasKey(byProperty.key);
        for (const std::size_t index : byProperty.exists)
            holds[index] = has ? 1 : 0;
        for (const std::size_t index : byProperty.missing)
            holds[index] = has ? 0 : 1;
        if (byProperty.equals.empty())
            continue;
        const Value value = properties->getValue(byProperty.key);
        if (value.isText()) {
            // A text equals a text only when they are the same, and may equal a number loosely.
            if (const auto found = byProperty.byText.find(value.text()); found != byProperty.byText.end())
                for (const std::size_t index : found->second)
                    holds[index] = 1;
            for (const Compared& compared : byProperty.equals)
                if (!compared.constant.isText() && looseEquals(value, compared.constant))
                    holds[compared.question] = 1;
        } else {
            // A list or a record may have changed in place since.
            if (!byProperty.anyLast || !isConstant(value) || !(value == byProperty.last)) {
                byProperty.lastMet.clear();
                for (const Compared& compared : byProperty.equals)
                    if (looseEquals(value, compared.constant))
                        byProperty.lastMet.push_back(compared.question);
                // Holding only what holds nothing.
                byProperty.anyLast = isConstant(value);
                byProperty.last = byProperty.anyLast ? value : Value();
            }
            for (const std::size_t index : byProperty.lastMet)
                holds[index] = 1;
        }
    }
    // What a question holds is 0 or 1.
    for (std::size_t category = 0; category < _allOf.size(); ++category) {
        std::uint8_t all = 1;
        for (const std::size_t question : _allOf[category])
            all &= holds[question];
        passes[category] = all;
    }
    return true;
}

} // namespace zanderly::world
