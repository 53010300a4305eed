#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::link {
class Content;
}

namespace zanderly::world {

/// Knows whether the content names this player as an editor, who may move anything and place any template.
class EditorManager : public virtual Object {
public:
    static constexpr std::string_view EDITOR_PLACE_COMMAND = "store_editor_object";
    static constexpr std::string_view EDITOR_MOVE_COMMAND = "move_editor_object";

    EditorManager();
    /// Has every install of content make `G::editorMgr` anew, and take the tabs that only an editor sees out of the
    /// shop of anyone else.
    static void renewWithContent(link::Content& content);

    bool isEditor() const { return _isEditor; }
    /// Which template rows an editor's shop tab shows.
    static std::function<bool(const Value&)> getShopFilterMethod(std::string_view tabId);

private:
    bool _isEditor;
};

} // namespace zanderly::world
