#pragma once

#include "base/Value.h"
#include "script/behaviours/ActionKey.h"

#include <optional>
#include <unordered_map>

namespace zanderly::script {
class Action;
class ActionDescriptor;
class BehaviourDescriptor;
class ExecutionContext;
class IBehaviour;
} // namespace zanderly::script

namespace zanderly::world {

class WorldObject;

/// The categories whose test asks one question of the object itself, with constant arguments, that only what the
/// object holds answers: whether it has a controller of a kind, is free or busy, which hero lives in it. Each is
/// answered by the handler of the behaviour that the interpreter would ask, called directly on the arguments, without
/// running the record. Every new object is tested against all of them, so the behaviour is found once for each
/// question, by what each kind of behaviour offers, learnt once for each kind.
class ActionTests {
public:
    enum class Answer : std::uint8_t { No, Yes, AskTheInterpreter };

    ActionTests();

    /// Takes the category's test if it is of that kind; false leaves it to the interpreter.
    bool add(const std::string& category, const Value& script);
    void clear();

    const std::vector<std::string>& categories() const { return _categories; }
    /// For each of `categories()` by its index. Only the interpreter may answer where someone listens to the question,
    /// or where a behaviour whose handler may read more than that comes first.
    void answer(WorldObject& object, std::vector<Answer>& answers);

private:
    struct Asked {
        std::vector<Field> args;
        std::size_t category = 0;
    };
    struct Question {
        script::ActionKey key;
        std::vector<Asked> asked;
    };
    /// What one kind of behaviour does with a question.
    struct Offered {
        /// None where the kind does not offer it.
        Ref<script::ActionDescriptor> action;
        /// Where its handler answers from the arguments and the behaviour alone: its place among those.
        std::optional<std::size_t> direct;
    };
    /// For one kind of behaviour, by question.
    struct Offers {
        Ref<script::BehaviourDescriptor> kind;
        /// A bit for each question that it offers.
        std::uint32_t any = 0;
        std::vector<Offered> questions;
    };

    const Offers& offersOf(const script::IBehaviour& behaviour);
    /// The behaviour whose action the interpreter would run for each question, or none.
    void findAnswering(WorldObject& object);
    /// One category's answer, from the question's unheard action that the behaviour has bound.
    Answer ask(WorldObject& object, script::IBehaviour& answering, script::Action& action, const Offered& offered,
               const Asked& asked);

    std::vector<std::string> _categories;
    std::vector<Question> _questions;
    std::unordered_map<const script::BehaviourDescriptor*, Offers> _offers;
    Offers _nothing;
    /// For each question, the behaviour that answers it for the object at hand, and what its kind offers.
    struct Answering {
        Ref<script::IBehaviour> behaviour;
        const Offers* offers = nullptr;
    };
    std::vector<Answering> _answering;
    Ref<script::ExecutionContext> _context;
};

} // namespace zanderly::world
