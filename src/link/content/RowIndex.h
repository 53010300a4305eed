#pragma once

#include "base/Text.h"
#include "base/Value.h"

namespace zanderly::link {

/// The id that a row is sought by, for the length of one call. A text is not copied.
class RowId {
public:
    RowId(const char* text) : _text(text) {}
    RowId(std::string_view text) : _text(text) {}
    RowId(const std::string& text) : _text(text) {}
    RowId(Numeric auto number) : RowId(Value(number)) {}
    RowId(const Value& value);

    /// Undefined and null name no row.
    bool isAbsent() const { return _isAbsent; }
    std::string_view text() const { return _written.empty() ? _text : _written; }

private:
    std::string_view _text;
    std::string _written;
    bool _isAbsent = false;
};

/// The rows of one table by the written form of one field. Of rows that agree in it, the first stands.
class RowIndex {
public:
    /// A row, and whether it has been checked for missing fields.
    struct Entry {
        Value row;
        bool checked = false;
    };

    RowIndex(const Value& rows, std::string_view field);

    /// Null when no row has that id.
    Entry* find(const RowId& id);

private:
    text::Map<Entry> _entries;
};

} // namespace zanderly::link
