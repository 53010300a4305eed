#pragma once

#include "base/Value.h"
#include "gui/text/Alignment.h"

namespace zanderly::gui {

/// What fills a text's "%p{n}" markers, in order of appearance: `{name, 5}`, or a list value.
struct TextParameters {
    TextParameters() = default;
    TextParameters(std::initializer_list<Value> items) : list(Value::list(items)) {}
    TextParameters(Value items) : list(std::move(items)) {}

    Value list;
};

/// The markup that the text fields share.
namespace markup {

inline constexpr char ICON_MARKER = '@';
/// Takes the marker's place once the icon is there.
inline constexpr char NO_ICON_MARKER = '\t';

/// A marker without a parameter stays, behind a "!".
std::string fillParameters(std::string_view text, const TextParameters& parameters);

/// Replaces each "%r{property}" and "%i{path}" by `ICON_MARKER`, and answers the names of their images.
std::vector<std::string> extractIcons(std::string& text);

/// Upper-cases the text if the style asks for that.
std::string inCaseOfStyle(std::string text, std::string_view styleName);

/// From "left", "center" or "right"; anything else is left.
HAlign alignmentNamed(std::string_view justify);

} // namespace markup
} // namespace zanderly::gui
