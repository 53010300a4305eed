#include "world/categories/ActionTests.h"

#include "script/behaviours/Action.h"
#include "script/behaviours/BehaviourDescriptor.h"
#include "script/behaviours/Controllers.h"
#include "script/behaviours/Macros.h"
#include "script/language/ExecutionContext.h"
#include "script/targets/TargetObject.h"
#include "world/categories/TestRecord.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::world {
namespace {

/// The newest argument under the key, as a handler peeks it: null where there is none.
Value argument(const std::vector<Field>& args, std::string_view key) {
    for (auto pair = args.rbegin(); pair != args.rend(); ++pair)
        if (pair->key.text() == key)
            return pair->value;
    return nullptr;
}

/// The answering behaviour as what its kind makes: nearly always the object's own, known without a cast.
template <class Kind>
Kind& asKind(const Ref<Kind>& own, script::IBehaviour& answering) {
    return own.get() == &answering ? *own : dynamic_cast<Kind&>(answering);
}

bool hasController(WorldObject& object, script::IBehaviour& controllers, const std::vector<Field>& args) {
    const Value kind = argument(args, "controller_type");
    return static_cast<bool>(asKind(object.controllers, controllers).getController(kind.text()));
}

bool isFree(WorldObject& object, script::IBehaviour& macros, const std::vector<Field>&) {
    return !asKind(object.macros, macros).busy();
}

bool isBusy(WorldObject& object, script::IBehaviour& macros, const std::vector<Field>&) {
    return asKind(object.macros, macros).busy();
}

/// The questions whose handler, in the kind that offers it, reads nothing but the arguments on the stack and its own
/// behaviour, and changes nothing: calling it directly answers as running the record would. The most frequent read
/// the behaviour here as their handler does.
struct Direct {
    std::string_view kind;
    std::string_view question;
    bool (*read)(WorldObject& object, script::IBehaviour& answering, const std::vector<Field>& args) = nullptr;
};

constexpr Direct kDirect[] = {
    {script::Controllers::kKind, "has_controller", hasController},
    {script::Macros::kKind, "free", isFree},
    {script::Macros::kKind, "busy", isBusy},
    {"controller_hero_hut", "occupant"},
};

} // namespace

ActionTests::ActionTests() : _context(make<script::ExecutionContext>()) {}

void ActionTests::clear() {
    _categories.clear();
    _questions.clear();
    _offers.clear();
    _answering.clear();
    _context->getDataStack().clear();
}

bool ActionTests::add(const std::string& category, const Value& script) {
    const std::optional<TestRecord> record = testRecordOf(script);
    if (!record || !std::ranges::any_of(kDirect, [&](const Direct& each) { return each.question == record->name; }))
        return false;
    Asked asked{.category = _categories.size()};
    for (const Value pair : record->args.items()) {
        if (!isConstant(pair[1]))
            return false;
        asked.args.push_back({pair[0], pair[1]});
    }
    _categories.push_back(category);
    const script::ActionKey key(script::ActionType::Satisfies, record->name);
    auto question = std::ranges::find(_questions, key, &Question::key);
    if (question == _questions.end())
        question = _questions.insert(_questions.end(), Question{key, {}});
    question->asked.push_back(std::move(asked));
    // Learnt anew for the new question.
    _offers.clear();
    return true;
}

const ActionTests::Offers& ActionTests::offersOf(const script::IBehaviour& behaviour) {
    const Ref<script::BehaviourDescriptor>& kind = behaviour.getDescriptor();
    if (!kind)
        return _nothing;
    const auto [known, isNew] = _offers.try_emplace(kind.get());
    Offers& offers = known->second;
    if (!isNew)
        return offers;
    offers.kind = kind;
    for (std::size_t bit = 0; bit < _questions.size(); ++bit) {
        Offered& offered = offers.questions.emplace_back();
        offered.action = kind->getActionDescriptor(_questions[bit].key);
        if (!offered.action)
            continue;
        offers.any |= 1U << bit;
        const auto direct = std::ranges::find_if(kDirect, [&](const Direct& each) {
            return each.kind == kind->getType() && each.question == _questions[bit].key.name();
        });
        if (direct != std::end(kDirect))
            offered.direct = static_cast<std::size_t>(direct - std::begin(kDirect));
    }
    return offers;
}

void ActionTests::findAnswering(WorldObject& object) {
    _answering.assign(_questions.size(), {});
    const std::uint32_t all = (1U << _questions.size()) - 1;
    std::uint32_t found = 0;
    const auto take = [&](script::IBehaviour& behaviour) {
        const Offers& offers = offersOf(behaviour);
        const std::uint32_t offered = offers.any & ~found;
        for (std::size_t bit = 0; bit < _questions.size(); ++bit)
            if ((offered & (1U << bit)) != 0)
                _answering[bit] = {&behaviour, &offers};
        found |= offered;
        return found == all;
    };
    // As the interpreter looks: each behaviour in turn, and the controllers behind their behaviour's own actions.
    for (const Ref<script::IBehaviour>& behaviour : object.behaviours) {
        if (take(*behaviour))
            return;
        if (behaviour.get() != object.controllers.get())
            continue;
        for (const Ref<script::BaseObjectController>& controller : object.controllers->getControllers())
            if (take(*controller))
                return;
    }
}

ActionTests::Answer ActionTests::ask(WorldObject& object, script::IBehaviour& answering, script::Action& action,
                                     const Offered& offered, const Asked& asked) {
    if (const Direct& direct = kDirect[*offered.direct]; direct.read)
        return direct.read(object, answering, asked.args) ? Answer::Yes : Answer::No;
    script::Stack& stack = _context->getDataStack();
    stack.clear();
    stack.pushAll(asked.args);
    action.getDescriptor().getCallback()(action, *_context);
    return stack.pop("satisfies").truthy() ? Answer::Yes : Answer::No;
}

void ActionTests::answer(WorldObject& object, std::vector<Answer>& answers) {
    answers.assign(_categories.size(), Answer::No);
    if (_questions.empty())
        return;
    findAnswering(object);
    for (std::size_t bit = 0; bit < _questions.size(); ++bit) {
        // Where no behaviour has the action, the interpreter answers no.
        const Answering& answering = _answering[bit];
        if (!answering.behaviour)
            continue;
        const Offered& offered = answering.offers->questions[bit];
        const Question& question = _questions[bit];
        // Bound as the interpreter binds it, so that the object holds what it would have held. No answer changes
        // anything, so the action and whether anyone listens to it hold for each time the question is asked.
        const Ref<script::Action> action =
            offered.direct ? answering.behaviour->getAction(question.key) : Ref<script::Action>();
        const bool unheard = action && action->getDescriptor().goesUnheard(script::TargetObject::TYPE);
        for (const Asked& asked : question.asked)
            answers[asked.category] =
                unheard ? ask(object, *answering.behaviour, *action, offered, asked) : Answer::AskTheInterpreter;
    }
    // Holds nothing of the object beyond its indexing.
    std::ranges::fill(_answering, Answering{});
}

} // namespace zanderly::world
