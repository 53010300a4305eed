/*
 * Searches a tree of controls by id and returns the matches in the order they are met; the other
 * searches rest on `findMultipleArray`, which checks the ids first.
 */
#include "quests/tutorial/steps/GUIElementFinder.h"

#include "gui/GUIContainer.h"

#include <stdexcept>

namespace zanderly::quests::GUIElementFinder {
namespace {

// Goes on below a match, so nested controls with a wanted id are found too.
void collect(const std::vector<std::string>& ids, const gui::GUIContainer& root,
             std::vector<Ref<gui::GUIContainer>>& found) {
    for (const Ref<gui::GUIContainer>& child : root.children()) {
        if (std::ranges::find(ids, child->containerId) != ids.end())
            found.push_back(child);
        collect(ids, *child, found);
    }
}

} // namespace

// The whole tree is searched even for one control; null means no match, while an empty id throws.
Ref<gui::GUIContainer> find(std::string_view id, const gui::GUIContainer& root) {
    const std::vector<Ref<gui::GUIContainer>> found = findMultiple(id, root);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<gui::GUIContainer>> findMultiple(std::string_view id, const gui::GUIContainer& root) {
    return findMultipleArray({std::string(id)}, root);
}

std::vector<Ref<gui::GUIContainer>> findMultipleArray(const std::vector<std::string>& ids,
                                                      const gui::GUIContainer& root) {
    if (ids.empty() || std::ranges::any_of(ids, &std::string::empty))
        throw std::invalid_argument("id must not be null");
    std::vector<Ref<gui::GUIContainer>> found;
    collect(ids, root, found);
    return found;
}

std::vector<std::string> idsOf(const Value& ids) {
    std::vector<std::string> texts;
    // A null in a list becomes an empty id and a null value an empty list; `findMultipleArray`
    // rejects both.
    if (ids.isList()) {
        for (const Value id : ids.items())
            texts.push_back(id.isNullish() ? std::string() : id.toText());
    } else if (!ids.isNullish()) {
        texts.push_back(ids.toText());
    }
    return texts;
}

} // namespace zanderly::quests::GUIElementFinder
