#include "script/Kind.h"
#include "script/language/Operators.h"
#include "script/properties/ObjectProperties.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/TargetObject.h"

#include <memory>

namespace zanderly::script {

namespace {

/// What a script asks of a property: the stack's "operator" [key, operation, key of the value if that is another],
/// and the value.
struct Request {
    Value key;
    Value operation;
    Value value;
};

Value asText(const Value& value) {
    return value.isText() ? value : Value(value.toText());
}

/// Takes requests off the stack. An "operator" list is made whole and never changed afterwards, and a script gives
/// the same list on every run, so the reader keeps what it read of the last one and reads a list only when another
/// comes. It holds that list, so that no other can take its address.
class RequestReader {
public:
    /// Without an "operator" list there is no request.
    std::optional<Request> pop(Stack& stack) {
        static const Value kOperator = "operator";
        const Value request = stack.pop(kOperator);
        if (!request.isList())
            return std::nullopt;
        if (request.identity() != _list.identity())
            read(request);
        return Request{_key, _operation, stack.pop(_valueKey)};
    }

private:
    void read(const Value& request) {
        const Value key = request[0];
        const Value valueKey = request[2];
        _list = request;
        _key = asText(key);
        _operation = request[1];
        _valueKey = valueKey.truthy() ? valueKey : key;
    }

    Value _list;
    Value _key;
    Value _operation;
    /// Where the value lies on the stack: under the key itself unless the list names another.
    Value _valueKey;
};

Result changeProperty(Action& action, ExecutionContext& context, RequestReader& reader) {
    const auto request = reader.pop(context.getDataStack());
    if (!request)
        return Result::Ok;
    Properties& properties = *action.getProperties();
    const std::string_view key = request->key.text();
    const std::string_view operation = request->operation.text();
    const double amount = request->value.orElse(0).toNumber();
    if (operation == "add")
        properties.add(key, amount);
    else if (operation == "subtract")
        properties.subtract(key, amount);
    else if (operation == "set")
        properties.setValue(key, request->value);
    else if (operation == "delete")
        properties.deleteKey(key);
    return Result::Ok;
}

Result obtainProperty(Action& action, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value key = asText(stack.pop("key"));
    stack.push(key, action.getProperties()->getValue(key.text()));
    return Result::Ok;
}

/// Undefined for an unknown operator.
Value compare(const Properties& properties, const Request& request) {
    const std::string_view key = request.key.text();
    const std::string_view operation = request.operation.text();
    if (operation == "exists")
        return properties.hasKey(key);
    if (operation == "not_exists")
        return !properties.hasKey(key);
    return Operators::evaluate(operation, properties.getValue(key), request.value);
}

Result testProperty(Action& action, ExecutionContext& context, RequestReader& reader) {
    Stack& stack = context.getDataStack();
    const Value answer = compare(*action.getProperties(), reader.pop(stack).value_or(Request{}));
    if (answer.isUndefined())
        return Result::Failed;
    stack.push("satisfies", answer);
    return Result::Ok;
}

/// The actions of the player's properties and of a world object's.
class PropertiesDescriptor final : public BehaviourDescriptor {
public:
    static constexpr std::string_view kKind = "properties";

    PropertiesDescriptor() : BehaviourDescriptor(kKind) {
        addAction("property", [reader = std::make_shared<RequestReader>()](Action& action, ExecutionContext& context) {
            return changeProperty(action, context, *reader);
        });
        addObtain("property", obtainProperty);
        addSatisfies("property",
                     [reader = std::make_shared<RequestReader>()](Action& action, ExecutionContext& context) {
                         return testProperty(action, context, *reader);
                     });
    }

private:
    Ref<IBehaviour> instantiate(ITarget& target) override {
        if (target.type() == TargetObject::TYPE)
            return make<ObjectProperties>(target);
        return make<PlayerProperties>(target);
    }
};

const KindRegistration<PropertiesDescriptor> kRegistration;

} // namespace

} // namespace zanderly::script
