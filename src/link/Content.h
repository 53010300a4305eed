#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"
#include "link/content/RowIndex.h"

namespace zanderly::link {

class ContentLoader;

/// The game's rules as data: the server's tables by name, and the localised texts by number. Rows are live and shared,
/// so change only a copy. No lookup throws; problems go to `G::handleContentError`.
class Content : public virtual Object {
public:
    /// Fires at every install once its tables are in, before they are sorted and the install is announced. Whatever
    /// is made anew with each content, or readies the tables for the game, listens from start-up: each folder registers
    /// its own.
    Signal<> tablesArrived;
    /// Fires at the end of every install.
    Signal<> contentLoaded;

    /// Takes the data of "set_content", and installs the tables that it holds or names.
    void setContent(const Value& data);
    /// Gives up a check or download that is under way.
    void cancelLoading();
    /// Installs a record of tables and lets the game go on with them.
    void initContent(const Value& tables);
    /// Only replaces the tables: nothing is sorted, started or announced. All that a unit test needs.
    void setTables(const Value& tables);
    const Value& tables() const { return _contentStorage; }
    /// Puts other rows in the place of a table's, as an install readies them.
    void replaceTable(std::string_view table, const Value& rows);

    /// The first row whose field `key` equals the id, or null; "12" finds 12. When a row is first found, its fields
    /// that read "undefined" are reported, except the optional ones.
    Value getData(std::string_view table, const RowId& id,
                  std::initializer_list<std::string_view> optionalParameters = {}, std::string_view key = "id");
    /// The `value` of a row of the table "parameters"; undefined if there is none.
    Value getParameter(std::string_view name);
    bool hasTable(std::string_view table) const { return _contentStorage.has(table); }
    /// The live list of a table's rows, or a deep copy. A missing table is reported and gives an empty list.
    Value getTable(std::string_view table, bool getCopy = false) const;

    /// The text of that number in the current language, the empty text for 0 or nothing, or a visible marker.
    std::string getLockit(const Value& number);

private:
    RowIndex& indexOf(std::string_view table, std::string_view key);
    void reportLockitOnce(const Value& number, std::string_view kind, const Value& data);

    Value _contentStorage = Value::record();
    /// By table, then by the field that is searched.
    text::Map<text::Map<RowIndex>> _indexes;
    text::Set _badLockits;
    Ref<ContentLoader> _loader;
    bool _startUpContinued = false;
};

} // namespace zanderly::link
