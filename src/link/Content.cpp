/*
 * Installs the game's tables and answers lookups of rows in them and of texts in the language
 * manager. setContent() either installs tables that came with the data or starts a loader. An
 * install stores the tables, continues the start-up if that is still due, lets listeners ready the
 * tables, sorts them and then announces them. Row lookups go through indexes that are built on
 * first use and dropped when rows are replaced or sorted.
 */
#include "link/Content.h"

#include "link/LanguageManager.h"
#include "link/content/ContentLoader.h"
#include "link/content/TablePreparation.h"
#include "shell/Application.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

#include <algorithm>
#include <cmath>

namespace zanderly::link {

namespace InfoType = shell::InfoType;

namespace {

void reportMissingFields(std::string_view table, const RowId& id, const Value& row,
                         std::initializer_list<std::string_view> optional) {
    std::string missing;
    for (const auto [name, value] : row.fields()) {
        if (value.text() == "undefined" && std::ranges::count(optional, name.text()) == 0)
            missing += name.toText() + '\n';
    }
    if (!missing.empty()) {
        G::handleContentError(InfoType::MISSING_PROPERTIES,
                              Value::record({{"table", table}, {"id", id.text()}, {"properties", missing}}));
    }
}

// 12 passes, while 0, -3, 2.5 and NaN do not.
bool isWholeAndPositive(const Value& value) {
    return value.isNumber() && value.toNumber() > 0 && std::floor(value.toNumber()) == value.toNumber();
}

} // namespace

void Content::setContent(const Value& data) {
    // An earlier load is given up first, so that it does not compete with the newer data.
    cancelLoading();
    if (!data["content"].isNullish()) {
        initContent(data["content"]);
        return;
    }
    _loader = make<ContentLoader>(data);
    _loader->start();
}

void Content::cancelLoading() {
    if (_loader)
        std::exchange(_loader, nullptr)->cancel();
}

void Content::initContent(const Value& tables) {
    setTables(tables);
    G::contentInit = true;
    // If a second install comes before the start-up is over, _startUpContinued keeps it from
    // calling continueInit() again.
    if (!G::hasBeenInitialized && !std::exchange(_startUpContinued, true)) {
        G::main->continueInit();
    }
    tablesArrived.dispatch();
    sortTables(*this);
    _indexes.clear(); // Which row comes first may have changed.
    contentLoaded.dispatch();
}

void Content::setTables(const Value& tables) {
    _contentStorage = tables;
    _indexes.clear();
}

void Content::replaceTable(std::string_view table, const Value& rows) {
    _contentStorage.set(table, rows);
    // Indexes of the old rows would go on finding them, so this table's are dropped and the next
    // lookup builds new ones.
    if (const auto index = _indexes.find(table); index != _indexes.end())
        _indexes.erase(index);
}

Value Content::getData(std::string_view table, const RowId& id,
                       std::initializer_list<std::string_view> optionalParameters, std::string_view key) {
    RowIndex::Entry* entry = indexOf(table, key).find(id);
    if (!entry)
        return nullptr;
    Value row = entry->row;
    // The mark sits in the index entry, so a row is checked once for each field it is searched by,
    // and again after a rebuild. Only the optional names of that first lookup count.
    if (!std::exchange(entry->checked, true))
        reportMissingFields(table, id, row, optionalParameters);
    return row;
}

Value Content::getParameter(std::string_view name) {
    return getData(T::PARAMETERS, name)["value"];
}

RowIndex& Content::indexOf(std::string_view table, std::string_view key) {
    auto ofTable = _indexes.find(table);
    if (ofTable == _indexes.end())
        ofTable = _indexes.try_emplace(std::string(table)).first;
    auto index = ofTable->second.find(key);
    if (index == ofTable->second.end())
        index = ofTable->second.try_emplace(std::string(key), _contentStorage[table], key).first;
    return index->second;
}

Value Content::getTable(std::string_view table, bool getCopy) const {
    const Value rows = _contentStorage[table];
    if (!rows.isList()) {
        G::handleContentError(InfoType::MISSING_TABLE, Value::record({{"table", table}}));
        return Value::list();
    }
    if (rows.empty())
        G::handleContentError(InfoType::EMPTY_TABLE, Value::record({{"table", table}}));
    return getCopy ? rows.clone() : rows;
}

std::string Content::getLockit(const Value& number) {
    if (!number.truthy())
        return {};
    const std::vector<std::string>& texts = G::languageMgr->lockit();
    // With 500 texts, 499 is the last number to pass. A value that converts to NaN fails this
    // comparison and goes on to the checks below.
    if (number.toNumber() >= static_cast<double>(texts.size())) {
        reportLockitOnce(number, InfoType::LOCKIT_OUT_OF_BOUNDS, Value::record({{"lockitNumber", number}}));
        return "! LOCKIT OUT OF BOUNDS !";
    }
    if (text::contains(number.text(), "content has returned empty object"))
        return "! LOCKIT TAKEN FROM EMPTY DATA OBJECT !";
    if (!isWholeAndPositive(number)) {
        reportLockitOnce(number, InfoType::LOCKIT_SHOULD_BE_A_NUMBER,
                         Value::record({{"wrongLockitFormat", number}, {"stack", ""}}));
        return "! LOCKIT SHOULD BE A NUMBER !";
    }
    // By now the number is whole, above 0 and below the size, so the index is in range.
    const std::string& found = texts[number.toUint32()];
    if (!found.empty())
        return found;
    reportLockitOnce(number, InfoType::MISSING_LOCKIT, Value::record({{"lockitNumber", number}}));
    return "!" + number.toText();
}

void Content::reportLockitOnce(const Value& number, std::string_view kind, const Value& data) {
    // A number asked for again and again is reported once. The set is shared by all kinds, so a
    // number reported under one is not reported under another.
    if (_badLockits.insert(number.toText()).second)
        G::handleContentError(kind, data);
}

} // namespace zanderly::link
