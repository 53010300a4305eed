#pragma once

#include "base/Value.h"

#include <optional>

namespace zanderly::gui {

/// How the texts of one style look.
struct TextStyle {
    /// The glow or drop shadow around the letters.
    struct Outline {
        std::uint32_t color = 0;
        double blurX = 0;
    };

    std::string font;
    double size = 12;
    /// 0xRRGGBB.
    std::uint32_t color = 0;
    std::optional<Outline> outline;

    // For texts on the display list only.
    std::string align = "left";
    bool wordWrap = false;
    bool multiline = false;
};

/// The text styles by name.
namespace TextUtil {

/// Reads the styles that come with the application.
void init();
/// Takes a record of styles by name.
void onStylesLoaded(const Value& styles);

/// An unknown name gives "title_and_time".
const TextStyle& getTextStyle(std::string_view styleName);

} // namespace TextUtil
} // namespace zanderly::gui
