/*
 * Fills the installed toolkit context's style map from a JSON record and looks styles up in it by
 * name. init reads the packaged file and hands the decoded record to onStylesLoaded, which can
 * also take further records. The context must be installed before these calls, since the map lives
 * in its fonts.
 */
#include "gui/text/TextUtil.h"

#include "base/Json.h"
#include "gui/ToolkitContext.h"
#include "gui/text/FontAtlasManager.h"
#include "platform/OperatingSystem.h"
#include "platform/Storage.h"

namespace zanderly::gui::TextUtil {
namespace {

constexpr std::string_view kStylesFile = "library/text_styles.json";
constexpr std::string_view kFallbackStyle = "title_and_time";

std::optional<TextStyle::Outline> outlineOf(const Value& filters) {
    // The first glow or drop shadow wins and later ones have no effect; without a blurX its blur
    // is 0.
    for (const Value filter : filters.items()) {
        if (filter["type"] == "glow" || filter["type"] == "dropShadow")
            return TextStyle::Outline{filter["color"].toUint32(), filter["blurX"].orElse(0).toNumber()};
    }
    return std::nullopt;
}

TextStyle styleOf(const Value& entry) {
    const TextStyle plain;
    return {.font = entry["font"].textOr(),
            .size = entry["size"].orElse(plain.size).toNumber(),
            .color = entry["color"].toUint32(),
            .outline = outlineOf(entry["filters"]),
            .align = entry["align"].textOr(plain.align),
            .wordWrap = entry["wordWrap"].truthy(),
            .multiline = entry["multiline"].truthy()};
}

} // namespace

void init() {
    const platform::Folder& package = platform::package();
    onStylesLoaded(json::decode(package.exists(kStylesFile) ? package.readText(kStylesFile) : std::string()));
}

void onStylesLoaded(const Value& styles) {
    // A name that is there already is overwritten, while styles that the record leaves out stay.
    for (const auto [name, entry] : styles.fields())
        ToolkitContext::installed()->fonts().styles.insert_or_assign(name.toText(), styleOf(entry));
}

const TextStyle& getTextStyle(std::string_view styleName) {
    text::Map<TextStyle>& styles = ToolkitContext::installed()->fonts().styles;
    if (const auto found = styles.find(styleName); found != styles.end())
        return found->second;
    if (!styleName.empty())
        platform::trace(text::format("Missing text style {}", styleName));
    // Indexing yields a style even if the fallback was never loaded, by adding a default one of
    // size 12.
    return styles[std::string(kFallbackStyle)];
}

} // namespace zanderly::gui::TextUtil
