#include "world/categories/PropertyTests.h"

#include "script/behaviours/Action.h"
#include "script/behaviours/ActionDescriptor.h"
#include "script/properties/Properties.h"
#include "script/targets/TargetObject.h"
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
    return question;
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

bool PropertyTests::add(const std::string& category, const Value& script) {
    const std::optional<Question> question = questionOf(script);
    if (!question)
        return false;
    const std::size_t index = _categories.size();
    _categories.push_back(category);
    ByProperty& byProperty = property(question->key);
    if (question->operation == "exists")
        byProperty.exists.push_back(index);
    else if (question->operation == "not_exists")
        byProperty.missing.push_back(index);
    else {
        if (question->constant.isText())
            byProperty.byText[question->constant.toText()].push_back(index);
        byProperty.equals.push_back({question->constant, index});
    }
    return true;
}

bool PropertyTests::answer(WorldObject& object, std::vector<bool>& passes) const {
    passes.assign(_categories.size(), false);
    const Ref<script::Action> test = propertyTestOf(object);
    // Without such a behaviour the interpreter answers no to every one of them.
    if (!test)
        return true;
    const Ref<script::Properties> properties = test->getProperties();
    if (!properties || !test->getDescriptor().goesUnheard(script::TargetObject::TYPE))
        return false;

    for (const ByProperty& byProperty : _properties) {
        const bool has = properties->hasKey(byProperty.key);
        for (const std::size_t index : byProperty.exists)
            passes[index] = has;
        for (const std::size_t index : byProperty.missing)
            passes[index] = !has;
        if (byProperty.equals.empty())
            continue;
        const Value value = properties->getValue(byProperty.key);
        if (value.isText()) {
            // A text equals a text only when they are the same, and may equal a number loosely.
            if (const auto found = byProperty.byText.find(value.text()); found != byProperty.byText.end())
                for (const std::size_t index : found->second)
                    passes[index] = true;
            for (const Compared& compared : byProperty.equals)
                if (!compared.constant.isText() && looseEquals(value, compared.constant))
                    passes[compared.category] = true;
        } else {
            for (const Compared& compared : byProperty.equals)
                if (looseEquals(value, compared.constant))
                    passes[compared.category] = true;
        }
    }
    return true;
}

} // namespace zanderly::world
