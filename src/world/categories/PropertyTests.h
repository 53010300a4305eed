#pragma once

#include "base/Text.h"
#include "base/Value.h"
#include "script/uris/UnheardPath.h"

#include <vector>

namespace zanderly::script {
class ITarget;
}

namespace zanderly::world {

class WorldObject;

/// The categories whose test only compares properties of the object with constants ("equals", "exists", "not_exists"),
/// one or several joined by "and", answered from the object's property bag without the interpreter: per property, the
/// questions by the text they ask for. Nearly all of the content's categories are of this kind, and every new object is
/// tested against all of them.
class PropertyTests {
public:
    /// Takes the category's test if it is of that kind; false leaves it to the interpreter.
    bool add(const std::string& category, const Value& script);
    void clear() { *this = {}; }

    const std::vector<std::string>& categories() const { return _categories; }
    /// Which of `categories()` the object is in, by their index; false where only the interpreter may answer, since
    /// someone listens to the test or the object has no bag of its own.
    bool answer(WorldObject& object, std::vector<std::uint8_t>& passes);

private:
    struct Compared {
        Value constant;
        std::size_t question = 0;
    };
    struct ByProperty {
        std::string key;
        /// The questions that ask for this text.
        text::Map<std::vector<std::size_t>> byText;
        /// Every "equals", texts included, for a value that is no text and so may equal loosely.
        std::vector<Compared> equals;
        std::vector<std::size_t> exists;
        std::vector<std::size_t> missing;
        /// The last value that was no text, and which "equals" it met: most objects lack most properties, and each
        /// reads the same value for one that it lacks. Kept for numbers, truth values and nothing only.
        Value last;
        std::vector<std::size_t> lastMet;
        bool anyLast = false;
    };

    ByProperty& property(const std::string& key);
    /// Files the question under its property, and answers its place among the questions.
    std::size_t ask(const std::string& key, std::string_view operation, const Value& constant);
    /// Whether the stack's "and" is known to be announced to nobody.
    bool joiningGoesUnheard();

    std::vector<std::string> _categories;
    /// For each category, the questions that must all hold.
    std::vector<std::vector<std::size_t>> _allOf;
    std::size_t _questions = 0;
    std::vector<ByProperty> _properties;
    /// What each question answered for the object at hand.
    std::vector<std::uint8_t> _holds;
    /// Announces the joining where anyone listens; made with the first test that joins.
    Ref<script::ITarget> _stack;
    script::UnheardPath _joining;
};

} // namespace zanderly::world
