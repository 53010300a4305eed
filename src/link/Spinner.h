#pragma once

#include "base/Object.h"

#include <vector>

namespace zanderly::platform {
class DisplayObject;
}

namespace zanderly::link {

/// The busy indicator in the top right corner, shown while any of its categories is active.
class Spinner : public virtual Object {
public:
    enum Category { ANY_CATEGORY = 0, EMPTY_CATEGORY = 1, CONTENT_CATEGORY = 2, ASSETS_CATEGORY = 4 };

    /// Makes the category the most recent active one.
    void showCategory(Category category);
    /// `ANY_CATEGORY` ends the most recent one.
    void hide(Category category = ANY_CATEGORY);

    const std::vector<Category>& categories() const { return _categories; }

    /// The indicator of the session and the content loads; start-up makes it and lets go of it with the registry
    /// (app/GameSetup.cpp). Empty outside.
    static const Ref<Spinner>& current();
    static void setCurrent(Ref<Spinner> spinner);

private:
    void updateView();

    std::vector<Category> _categories;
    Ref<platform::DisplayObject> _clip;
};

} // namespace zanderly::link
