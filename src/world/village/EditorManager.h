#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::world {

/// Knows whether the content names this player as an editor, who may move anything and place any template.
class EditorManager : public virtual Object {
public:
    static constexpr std::string_view EDITOR_PLACE_COMMAND = "store_editor_object";
    static constexpr std::string_view EDITOR_MOVE_COMMAND = "move_editor_object";

    EditorManager();

    bool isEditor() const { return _isEditor; }
    /// Which template rows an editor's shop tab shows.
    static std::function<bool(const Value&)> getShopFilterMethod(std::string_view tabId);

private:
    bool _isEditor;
};

} // namespace zanderly::world
