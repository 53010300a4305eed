#pragma once

#include "base/Value.h"
#include "gui/ToolkitContent.h"

#include <initializer_list>
#include <string_view>

namespace zanderly::shell {

/// What the shell's services read of the game's content besides the toolkit's texts: rows of a table and the
/// parameters. The shell knows no content of its own; start-up answers this from the content installed at the time.
class ShellContent : public gui::ToolkitContent {
public:
    /// The row of that id, or null. Its fields that read "undefined" are reported when it is first found, except the
    /// optional ones.
    virtual Value row(std::string_view table, std::string_view id,
                      std::initializer_list<std::string_view> optional) const = 0;
    /// The `value` of a row of the table "parameters"; undefined if there is none.
    virtual Value parameter(std::string_view name) const = 0;

    /// The answer that start-up installs with the registry, beside the toolkit's (app/GameSetup.cpp). Empty outside.
    static const Ref<ShellContent>& installed() { return _installed; }
    static void install(Ref<ShellContent> content) { _installed = std::move(content); }

private:
    static inline Ref<ShellContent> _installed;
};

} // namespace zanderly::shell
