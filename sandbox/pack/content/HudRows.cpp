/*
 * Looks up each of the HUD's element ids among the rows of its table and refuses the table once,
 * naming all the ids that were not found.
 */
#include "sandbox/pack/content/HudRows.h"

#include "base/Text.h"
#include "sandbox/pack/content/ContentSources.h"
#include "shell/T.h"
#include "ui/hud/HudElementIds.h"

#include <algorithm>

namespace zanderly::pack {

void checkHudRows(const ContentSources& sources) {
    const Node* table = sources.tables.find(T::HUD_ELEMENTS);
    if (!table)
        return;
    std::vector<std::string> missing;
    for (const std::string_view element : HudElementIds::ALL) {
        const bool found = std::ranges::any_of(table->children, [&](const Node& row) {
            // Rows that are no records or have no id are passed over, not refused.
            const Node* id = row.isRecord() ? row.find("id") : nullptr;
            return id && id->scalar.toText() == element;
        });
        if (!found)
            missing.emplace_back(element);
    }
    // The separator closes and reopens the quotes, so the ids a and b read as 'a', 'b'.
    if (!missing.empty())
        table->refuse(
            text::format("{} has no row for the HUD's element '{}'", T::HUD_ELEMENTS, text::join(missing, "', '")));
}

} // namespace zanderly::pack
