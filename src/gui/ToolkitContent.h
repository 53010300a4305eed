#pragma once

#include "base/Object.h"

#include <string>
#include <string_view>
#include <utility>

namespace zanderly::gui {

/// What the toolkit needs of the game's content: the localised texts by their numbers, and the picture that stands
/// for a property in a text's markup. The toolkit knows no content of its own; start-up answers this from it.
class ToolkitContent : public virtual Object {
public:
    /// The text of that number in the current language, or the marker that content gives for a bad number.
    virtual std::string text(int number) const = 0;
    /// The picture that stands for a property in a text's markup, or the property's own name where content gives
    /// none.
    virtual std::string propertyPicture(std::string_view property) const = 0;

    /// The answer that start-up installs with the registry and lets go of with it (app/GameSetup.cpp). Empty outside.
    static const Ref<ToolkitContent>& installed() { return _installed; }
    static void install(Ref<ToolkitContent> content) { _installed = std::move(content); }

private:
    static inline Ref<ToolkitContent> _installed;
};

} // namespace zanderly::gui
