#include "script/Kind.h"
#include "script/behaviours/DirectAction.h"
#include "script/language/Operators.h"
#include "script/properties/ObjectProperties.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/TargetObject.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zanderly::script {

namespace {

Value asText(const Value& value) {
    return value.isText() ? value : Value(value.toText());
}

/// The changes that an action asks for by name.
enum class Change { Add, Subtract, Set, Delete, None };

Change changeNamed(std::string_view operation) {
    if (operation == "add")
        return Change::Add;
    if (operation == "subtract")
        return Change::Subtract;
    if (operation == "set")
        return Change::Set;
    return operation == "delete" ? Change::Delete : Change::None;
}

/// The key of the request on the stack.
const Value kOperator = "operator";

/// What a script asks of a property: the stack's "operator" [key, operation, key of the value if that is another].
struct Request {
    Value key;
    Value operation;
    Change change = Change::None;
    /// Where the value lies on the stack: under the key itself unless the list names another.
    Value valueKey;
};

/// Reads an "operator" list, which may be of any shape.
Request readRequest(const Value& list) {
    const Value key = list[0];
    const Value operation = list[1];
    const Value valueKey = list[2];
    return {asText(key), operation, changeNamed(operation.text()), valueKey.truthy() ? valueKey : key};
}

/// Takes requests off the stack. An "operator" list is made whole and never changed afterwards, and a script gives
/// the same list on every run, so the reader keeps what it read of the lists it met and reads a list only when it
/// keeps nothing of that one. Many scripts take turns through one reader, as the categories' tests do for each new
/// object, so it keeps a few hundred, each in a place chosen by the list's identity, where another list may take its
/// place. It holds the lists it keeps, so that no other can take their addresses.
class RequestReader {
public:
    RequestReader() = default;
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    /// Pops the request and its value; none without an "operator" list. The request holds until the next.
    const Request* pop(Stack& stack, Value& value) {
        const Value list = stack.pop(kOperator);
        if (!list.isList())
            return nullptr;
        if (list.identity() != _last->list.identity()) {
            _last = &_kept[placeOf(list.identity())];
            if (list.identity() != _last->list.identity())
                *_last = {list, readRequest(list)};
        }
        value = stack.pop(_last->request.valueKey);
        return &_last->request;
    }

private:
    struct Kept {
        Value list;
        Request request;
    };

    static constexpr int kPlaceBits = 8;

    static std::size_t placeOf(const void* identity) {
        constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(identity) * kMixer >> (64 - kPlaceBits));
    }

    std::array<Kept, std::size_t{1} << kPlaceBits> _kept;
    /// The place of the list read last, which most scripts give again at once.
    Kept* _last = _kept.data();
};

/// What "add" and "subtract" make of their value; 0 for the others, which take it as it is.
double amountOf(Change change, const Value& value) {
    return change == Change::Add || change == Change::Subtract ? value.orElse(0).toNumber() : 0;
}

void applyChange(Properties& properties, Change change, std::string_view key, const Value& value, double amount) {
    switch (change) {
    case Change::Add: properties.add(key, amount); break;
    case Change::Subtract: properties.subtract(key, amount); break;
    case Change::Set: properties.setValue(key, value); break;
    case Change::Delete: properties.deleteKey(key); break;
    case Change::None: break;
    }
}

Result changeProperty(Action& action, ExecutionContext& context, RequestReader& reader) {
    Value value;
    const Request* request = reader.pop(context.getDataStack(), value);
    if (request)
        applyChange(*action.getProperties(), request->change, request->key.text(), value,
                    amountOf(request->change, value));
    return Result::Ok;
}

/// A change that a record asks for with its own two arguments, the request and its value, which the handler would pop
/// again at once. What the handler works out of them on every run is worked out once.
class DirectChange final : public DirectAction {
public:
    DirectChange(const Request& request, Value value)
        : _key(request.key.text()), _change(request.change), _value(std::move(value)),
          _amount(amountOf(_change, _value)) {}

    Result run(Action& action, ExecutionContext&) const override {
        applyChange(*action.getProperties(), _change, _key, _value, _amount);
        return Result::Ok;
    }

private:
    std::string _key;
    Change _change;
    Value _value;
    double _amount;
};

Ref<DirectAction> directChange(std::span<const Field> arguments) {
    if (arguments.size() != 2)
        return nullptr;
    const bool requestFirst = arguments[0].key == kOperator;
    const Field& request = arguments[requestFirst ? 0 : 1];
    const Field& value = arguments[requestFirst ? 1 : 0];
    // Keys match loosely on the stack, which for texts is equality.
    if (request.key != kOperator || !request.value.isList() || !value.key.isText() || value.key == kOperator)
        return nullptr;
    const Request read = readRequest(request.value);
    if (!read.valueKey.isText() || read.valueKey != value.key)
        return nullptr;
    return make<DirectChange>(read, value.value);
}

Result obtainProperty(Action& action, ExecutionContext& context) {
    Stack& stack = context.getDataStack();
    const Value key = asText(stack.pop("key"));
    stack.push(key, action.getProperties()->getValue(key.text()));
    return Result::Ok;
}

/// Undefined for an unknown operator.
Value compare(const Properties& properties, const Request& request, const Value& value) {
    const std::string_view key = request.key.text();
    const std::string_view operation = request.operation.text();
    if (operation == "exists")
        return properties.hasKey(key);
    if (operation == "not_exists")
        return !properties.hasKey(key);
    return Operators::evaluate(operation, properties.getValue(key), value);
}

Result testProperty(Action& action, ExecutionContext& context, RequestReader& reader) {
    Stack& stack = context.getDataStack();
    Value value;
    const Request* request = reader.pop(stack, value);
    const Value answer = compare(*action.getProperties(), request ? *request : Request{}, value);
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
        addAction(
            "property",
            [reader = std::make_shared<RequestReader>()](Action& action, ExecutionContext& context) {
                return changeProperty(action, context, *reader);
            },
            directChange);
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
