#include "world/village/EditorManager.h"

#include "link/Content.h"
#include "shell/Config.h"
#include "shell/G.h"

namespace zanderly::world {

EditorManager::EditorManager() : _isEditor(G::cnt->getParameter("editors").contains(G::cfg->getPlayerId())) {}

std::function<bool(const Value&)> EditorManager::getShopFilterMethod(std::string_view tabId) {
    if (tabId != "green" && tabId != "nongreen")
        return [](const Value&) { return true; };
    return [wanted = tabId == "green"](const Value& row) { return row["properties"].has("green") == wanted; };
}

} // namespace zanderly::world
