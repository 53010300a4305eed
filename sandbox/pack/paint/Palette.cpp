/*
 * Keeps the colours that recipes define by name and reads colours as they are written there.
 * Reading peels modifiers off the end, one per recursion, until a bare name or a hex code is left,
 * and applies them on the way back. Definitions go through the same reading, so a new colour may
 * build on those defined before it.
 */
#include "sandbox/pack/paint/Palette.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <cmath>

namespace zanderly::pack {

namespace {

constexpr std::string_view kModifiers = "+-/";
constexpr std::size_t kHexLength = 7;

// Warm light and cool shade keep lighter and darker tones from looking grey.
constexpr Color kLight{1, 1, 0.94};
constexpr Color kShade{0.1, 0.04, 0.1};

} // namespace

Color Color::mixed(Color other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            alpha};
}

void Palette::define(const Node& field) {
    // The value is read before the name is entered, so a colour cannot refer to itself. On a
    // duplicate the first definition stays.
    if (!_colors.emplace(field.key, color(field)).second)
        field.refuse(text::format("the colour '{}' is already defined", field.key));
}

Color Palette::color(const Node& node) const {
    const std::optional<Color> found = parse(node.expect(Node::Kind::Scalar).scalar.text());
    if (!found)
        node.refuse(text::format("'{}' is not a colour", node.scalar));
    return *found;
}

std::optional<Color> Palette::parse(std::string_view written) const {
    // Cutting at the last modifier applies them from left to right: "sand+20/50" first becomes
    // "sand+20", which is mixed with a fifth of light, and then has its alpha halved.
    const std::size_t last = written.find_last_of(kModifiers);
    if (last == std::string_view::npos)
        return named(written);
    std::optional<Color> color = parse(written.substr(0, last));
    const double share = parseNumber(written.substr(last + 1)) / 100;
    // Written as a negation so that a share that is NaN is refused too.
    if (!color || !(share >= 0 && share <= 1))
        return std::nullopt;
    if (written[last] != '/')
        return color->mixed(written[last] == '+' ? kLight : kShade, share);
    color->alpha *= share;
    return color;
}

std::optional<Color> Palette::named(std::string_view name) const {
    // Defined names come first and so win over a hex code of the same spelling.
    if (const auto found = _colors.find(name); found != _colors.end())
        return found->second;
    if (!name.starts_with('#') || name.size() != kHexLength ||
        name.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos)
        return std::nullopt;
    const auto channel = [name](std::size_t from) { return parseInt(name.substr(from, 2), 16) / 255; };
    return Color{channel(1), channel(3), channel(5)};
}

std::string Palette::mentionedIn(std::string_view text) const {
    std::string mentioned;
    // A plain substring search may list too many colours, as "red" is also found in "bored", but
    // misses none that is spelled out. The map's order keeps the result the same from run to run.
    for (const auto& [name, color] : _colors) {
        if (text::contains(text, name))
            mentioned += text::format("{} {} {} {} {};", name, color.red, color.green, color.blue, color.alpha);
    }
    return mentioned;
}

} // namespace zanderly::pack
