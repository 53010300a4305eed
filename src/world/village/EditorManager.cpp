/*
 * Reads from the content whether the player is an editor, and renews that answer and the shop's
 * tabs whenever tables arrive.
 */
#include "world/village/EditorManager.h"

#include "link/Content.h"
#include "link/content/TablePreparation.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::world {

EditorManager::EditorManager() : _isEditor(G::cnt->getParameter("editors").contains(G::cfg->getPlayerId())) {}

void EditorManager::renewWithContent(link::Content& content) {
    content.tablesArrived.addUnowned([] {
        // The new manager must come first, because its answer decides whether the tabs are cut.
        G::editorMgr = make<EditorManager>();
        if (!G::editorMgr->isEditor())
            G::cnt->replaceTable(T::SHOP_TABS, link::withoutEditorTabs(G::cnt->tables()[T::SHOP_TABS]));
    });
}

std::function<bool(const Value&)> EditorManager::getShopFilterMethod(std::string_view tabId) {
    if (tabId != "green" && tabId != "nongreen")
        return [](const Value&) { return true; };
    // One test serves both tabs: "green" keeps rows with that property, "nongreen" those without.
    return [wanted = tabId == "green"](const Value& row) { return row["properties"].has("green") == wanted; };
}

} // namespace zanderly::world
