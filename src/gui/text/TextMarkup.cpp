/*
 * Replaces markers of the form "%x{argument}" by parameters or icon characters, and derives letter
 * case and alignment from names. One scanner, `replaceMarkers`, finds the markers for both uses
 * and asks its caller for each replacement; whatever does not fit the form stays in the text as it
 * is.
 */
#include "gui/text/TextMarkup.h"

#include "base/Text.h"
#include "gui/ToolkitContent.h"

namespace zanderly::gui::markup {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kPathCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._/";
/// The percent sign, the letter and the opening brace.
constexpr std::size_t kHeadLength = 3;

/// One "%x{argument}".
struct Marker {
    char letter() const { return whole[1]; }
    // "%p{12}" is 6 long, so the 6 - 3 - 1 = 2 characters after the head give "12".
    std::string_view argument() const { return whole.substr(kHeadLength, whole.size() - kHeadLength - 1); }

    std::string_view whole;
};

/// Replaces each marker that has one of the letters, and an argument of the allowed characters.
std::string replaceMarkers(std::string_view text, std::string_view letters, std::string_view allowed,
                           auto replacementOf) {
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        const std::size_t end = text.find_first_not_of(allowed, at + kHeadLength);
        // The test for `npos` must come first: near the end of the text the search finds nothing,
        // and the later tests would read past it. "%p{}" has no argument and stays.
        if (end == text.npos || end == at + kHeadLength || text[end] != '}' || text[at + 2] != '{' ||
            letters.find(text[at + 1]) == letters.npos)
            continue;
        result.append(text, copied, at - copied).append(replacementOf(Marker{text.substr(at, end + 1 - at)}));
        copied = end + 1;
    }
    return result.append(text, copied);
}

} // namespace

std::string fillParameters(std::string_view text, const TextParameters& parameters) {
    // Parameters go by the order of the markers, not by the number in the braces. A nullish one
    // leaves its marker in view, as "!%p{0}".
    int next = 0;
    return replaceMarkers(text, "pP", kDigits, [&](Marker marker) {
        const Value parameter = parameters.list[next++];
        return parameter.isNullish() ? std::string("!").append(marker.whole) : parameter.toText();
    });
}

std::vector<std::string> extractIcons(std::string& text) {
    std::vector<std::string> images;
    text = replaceMarkers(text, "ri", kPathCharacters, [&](Marker marker) {
        const std::string argument(marker.argument());
        // An "i" names the image itself, while an "r" is looked up as a property picture.
        images.push_back(marker.letter() == 'i' ? argument : ToolkitContent::installed()->propertyPicture(argument));
        return std::string(1, ICON_MARKER);
    });
    return images;
}

std::string inCaseOfStyle(std::string text, std::string_view styleName) {
    return text::contains(styleName, "viniette") ? text::toUpper(text) : text;
}

HAlign alignmentNamed(std::string_view justify) {
    if (justify == "center")
        return HAlign::Center;
    return justify == "right" ? HAlign::Right : HAlign::Left;
}

} // namespace zanderly::gui::markup
