#include "fuzz/ValueMutator.h"

#include "base/Numbers.h"

namespace zanderly {
namespace {

constexpr int kMaxChanges = 16;
constexpr int kMaxDepth = 12;

bool isContainer(const Value& value) {
    return value.isList() || value.isRecord();
}

} // namespace

Value ValueMutator::mutate(const Value& original) {
    Value root = original.clone();
    for (int count = 0; count < kMaxChanges && !exhausted(); ++count)
        change(pickContainer(root), root);
    return root;
}

Value ValueMutator::pickContainer(const Value& root) {
    Value at = root;
    for (int depth = 0; depth < kMaxDepth && !at.empty() && next(4) != 0; ++depth) {
        const auto position = static_cast<std::size_t>(next(at.size()));
        const Value child = at.isList() ? at[position] : at.fields().toVector()[position].value;
        if (!isContainer(child))
            break;
        at = child;
    }
    return at;
}

Value ValueMutator::oddValue(const Value& root) {
    constexpr double kNumbers[] = {
        0,     -1,     1,         0.5,        2147483647, -2147483648.0, 4294967296.0, 9007199254740993.0,
        1e300, -1e300, kInfinity, -kInfinity, kNaN};
    constexpr std::string_view kTexts[] = {"", "12", "-1", "undefined", "null", "id", "x", "\xff\xfe", "1e999"};
    switch (next(9)) {
    case 0: return kNumbers[next(std::size(kNumbers))];
    case 1: return kTexts[next(std::size(kTexts))];
    case 2: return nullptr;
    case 3: return Value();
    case 4: return next(2) == 0;
    case 5: return Value::list();
    case 6: return Value::record();
    case 7: return next(1000);
    default: return pickContainer(root).clone();
    }
}

void ValueMutator::change(const Value& container, const Value& root) {
    const std::size_t size = container.size();
    if (size == 0) {
        container.isList() ? container.push(oddValue(root)) : container.set("id", oddValue(root));
        return;
    }
    const std::vector<Field> fields = container.isRecord() ? container.fields().toVector() : std::vector<Field>();
    const auto fieldAt = [&](int position) {
        return container.isList() ? Field{position, container[position]} : fields[static_cast<std::size_t>(position)];
    };
    const Field chosen = fieldAt(next(size));
    switch (next(5)) {
    case 0: container.erase(chosen.key); break;
    case 1:
        // Much more of the same, as a long list or a big village.
        for (int copies = next(64); copies > 0 && container.isList(); --copies)
            container.push(chosen.value.clone());
        break;
    case 2: container.set(chosen.key, fieldAt(next(size)).value.clone()); break;
    default: container.set(chosen.key, oddValue(root)); break;
    }
}

} // namespace zanderly
