#pragma once

#include "base/Value.h"

namespace zanderly::script {

/// The progress text and the fallback that a category's "behaviour" record gives to the requirements on it.
class CategoryCustomBehaviour {
public:
    /// Throws `std::invalid_argument` for a method that does not exist.
    CategoryCustomBehaviour(std::string categoryId, Value data);

    bool isDisplayingText() const { return _textMethod != TextMethod::None; }
    std::string getText() const;
    /// Answers whether there is a fallback, which has then run.
    bool fallback() const;

private:
    enum class TextMethod { None, ShelterSlot, Property, HeroHealth };

    static TextMethod parseTextMethod(const Value& name);

    std::string _categoryId;
    Value _data;
    TextMethod _textMethod;
};

} // namespace zanderly::script
