/*
 * Maps the text form of an id to its row, so that the number 7 and the text "7" find the same one.
 * Rows without an id are left out.
 */
#include "link/content/RowIndex.h"

namespace zanderly::link {

RowId::RowId(const Value& value) : _text(value.text()), _isAbsent(value.isNullish()) {
    // A text is only viewed, while another value needs its written form kept here.
    if (!value.isText() && !_isAbsent)
        _written = value.toText();
}

RowIndex::RowIndex(const Value& rows, std::string_view field) {
    _entries.reserve(rows.size());
    for (const Value row : rows.items()) {
        const Value id = row[field];
        if (!id.isNullish())
            _entries.try_emplace(id.toText(), Entry{row});
    }
}

RowIndex::Entry* RowIndex::find(const RowId& id) {
    if (id.isAbsent())
        return nullptr;
    const auto found = _entries.find(id.text());
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace zanderly::link
