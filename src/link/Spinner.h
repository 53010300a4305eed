#pragma once

#include "base/Object.h"

#include <utility>
#include <vector>

namespace zanderly::platform {
class DisplayObject;
}

namespace zanderly::link {

/// The busy indicator in the top right corner, shown while any of its categories is active.
class Spinner : public virtual Object {
public:
    /// The indicator of the session and the content loads; start-up makes it and lets go of it with the registry
    /// (app/GameSetup.cpp). Empty outside.
    static const Ref<Spinner>& current() { return _current; }
    static void setCurrent(Ref<Spinner> value) { _current = std::move(value); }

    enum Category { ANY_CATEGORY = 0, EMPTY_CATEGORY = 1, CONTENT_CATEGORY = 2, ASSETS_CATEGORY = 4 };

    /// Makes the category the most recent active one.
    void showCategory(Category category);
    /// `ANY_CATEGORY` ends the most recent one.
    void hide(Category category = ANY_CATEGORY);

    const std::vector<Category>& categories() const { return _categories; }

private:
    void updateView();

    std::vector<Category> _categories;
    Ref<platform::DisplayObject> _clip;

    static inline Ref<Spinner> _current;
};

} // namespace zanderly::link
