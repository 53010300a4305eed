#pragma once

#include "base/Text.h"
#include "base/Value.h"

#include <vector>

namespace zanderly::world {

class WorldObject;

/// The categories whose test only compares one property of the object with a constant ("equals", "exists",
/// "not_exists"), answered from the object's property bag without the interpreter: per property, the categories by
/// the text they ask for. Nearly all of the content's categories are of this kind, and every new object is tested
/// against all of them.
class PropertyTests {
public:
    /// Takes the category's test if it is of that kind; false leaves it to the interpreter.
    bool add(const std::string& category, const Value& script);
    void clear() { *this = {}; }

    const std::vector<std::string>& categories() const { return _categories; }
    /// Which of `categories()` the object is in, by their index; false where only the interpreter may answer, since
    /// someone listens to the test or the object has no bag of its own.
    bool answer(WorldObject& object, std::vector<bool>& passes) const;

private:
    struct Compared {
        Value constant;
        std::size_t category = 0;
    };
    struct ByProperty {
        std::string key;
        /// The categories that ask for this text.
        text::Map<std::vector<std::size_t>> byText;
        /// Every "equals", texts included, for a value that is no text and so may equal loosely.
        std::vector<Compared> equals;
        std::vector<std::size_t> exists;
        std::vector<std::size_t> missing;
    };

    ByProperty& property(const std::string& key);

    std::vector<std::string> _categories;
    std::vector<ByProperty> _properties;
};

} // namespace zanderly::world
