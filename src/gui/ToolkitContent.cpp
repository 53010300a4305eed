/*
 * Keeps one shared content object for the whole process; installing another replaces it, and
 * installing an empty reference clears it.
 */
#include "gui/ToolkitContent.h"

#include <utility>

namespace zanderly::gui {

namespace {

Ref<ToolkitContent> installedContent;

} // namespace

const Ref<ToolkitContent>& ToolkitContent::installed() {
    return installedContent;
}

void ToolkitContent::install(Ref<ToolkitContent> content) {
    installedContent = std::move(content);
}

} // namespace zanderly::gui
