#pragma once

#include "sandbox/pack/content/Node.h"

#include <map>

namespace zanderly::pack {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// This colour at 0, the other at 1; the alpha stays.
    Color mixed(Color other, double share) const;
};

/// The named colours.
class Palette {
public:
    /// Takes the field's name for the colour that it holds.
    void define(const Node& field);

    /// Reads a name or "#rrggbb", followed by any of "+20" (lighter), "-20" (darker) and "/50" (half opaque).
    Color color(const Node& node) const;
    /// Empty for anything that is not a colour.
    std::optional<Color> parse(std::string_view written) const;

    /// The definitions of the colours that a text may mention, so that a cache can tell when they change.
    std::string mentionedIn(std::string_view text) const;

private:
    std::optional<Color> named(std::string_view name) const;

    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace zanderly::pack
