/*
 * Turns a kind of problem and its data into a header, an info and a message, and sends them out
 * through G::contentErrorReported. word() tries the kinds about tables, assets, loading, scripts
 * and server calls, and hands the rest to wordTextProblem() for the localised texts. A kind that
 * neither knows ends as three empty texts.
 */
#include "link/ContentError.h"

#include "base/Text.h"
#include "link/LanguageManager.h"
#include "shell/Enums.h"
#include "shell/G.h"

namespace zanderly::link {

namespace {

using namespace shell::InfoType;
using text::format;

// The branches below fill this by position, so the order of the fields must stay header, info,
// message.
struct Wording {
    std::string header;
    std::string info;
    std::string message;
};

Wording wordWrongFormat(const std::string& value, const Value& stack) {
    // Content::getLockit() looks for the same phrase, so a change to it belongs in both places.
    if (text::contains(value, "content has returned empty object"))
        return {"Lockit taken from an empty data object", value,
                format("Content: empty data object lockit: {}", stack)};
    return {"Wrong lockit format", format("Expected a number, received: {}\n{}", value, stack),
            format("Content: wrong lockit format, expected number: {}, {}", value, stack)};
}

Wording wordTextProblem(std::string_view kind, const Value& data) {
    const Value number = data["lockitNumber"];
    if (kind == LOCKIT_OUT_OF_BOUNDS) {
        // The count comes from the language manager when the error is worded, not from the data.
        // Number 900 with 800 texts gives a message ending in "900/800".
        const std::size_t count = G::languageMgr->lockit().size();
        return {"Lockit out of bounds",
                format("Tried to load lockit #{}, current number of lockits: {}", number, count),
                format("Language: lockit out of bounds {}/{}", number, count)};
    }
    if (kind == MISSING_LOCKIT) {
        const std::string& language = G::languageMgr->currentLanguage();
        return {"Bad lockit", format("Missing lockit #{}, language: {}", number, language),
                format("Language: missing lockit {},{}", number, language)};
    }
    if (kind == LOCKIT_SHOULD_BE_A_NUMBER)
        return wordWrongFormat(data["wrongLockitFormat"].toText(), data["stack"]);
    if (kind == WRONG_LOCKIT_VALUE) {
        return {"Wrong lockit format", format("Empty value has been passed (null, undefined etc.)\n{}", data["stack"]),
                format("Content: bad lockit format (null, undefined): {}", data["stack"])};
    }
    // Reached only by a kind that word() did not know either.
    return {};
}

Wording word(std::string_view kind, const Value& data) {
    const Value table = data["table"];
    // Table and id are read before the kind is looked at, so kinds that do not use them may leave
    // them out.
    const std::string id = data["id"].textOr();
    if (kind == MISSING_TUPLE) {
        // With table "heroes" and id 12 the info reads "table: heroes, id: 12". Without an id it
        // stops after the table, while the message keeps its comma.
        return {"Missing tuple", format("table: {}{}{}", table, id.empty() ? "" : ", id: ", id),
                format("Content: missing tuple {},{}", table, id)};
    }
    if (kind == MISSING_PROPERTIES) {
        // reportMissingFields() has already put a line break after each name, so the names go in
        // as one text.
        const Value names = data["properties"];
        return {"Missing data", format("Table: {}, id: {}\n\nproperties:\n{}", table, id, names),
                format("Content: missing properties: table - {}, id - {}, properties - {}", table, id, names)};
    }
    if (kind == EMPTY_TABLE) {
        return {"Empty table", format("You are trying to get data from an empty table: {}", table),
                format("Content: empty table {}", table)};
    }
    if (kind == MISSING_TABLE)
        return {"Missing table", format("No such table: {}", table), format("Content: missing table {}", table)};
    if (kind == CLASS_NOT_AVAILIBLE) {
        return {"Couldn't find class for the asset",
                format("class name: {}\nPossible reasons:\n- the asset file is missing\n"
                       "- the asset library does not export the class under that name",
                       data["className"]),
                format("Asset: missing class: {}", data["className"])};
    }
    if (kind == LOADING_ERROR)
        return {"Loading error", format("Failed to load {}", data["url"]), format("Failed to load: {}", data["url"])};
    if (kind == SCRIPT_ERROR)
        return {"Script error", data["problem"].toText(), format("Script: {}", data["problem"])};
    // This kind and the next have no message, so their toString() ends with a line break.
    if (kind == GROWABLE_PLACED)
        return {"Growable placed", "growable id:" + id, ""};
    if (kind == BAD_FUNCTION_CALL_FROM_SERVER)
        return {"Bad function call from server", format("Tried to call:{}", data["functionName"]), ""};
    // Must stay last, because it gives empty texts for whatever it does not know.
    return wordTextProblem(kind, data);
}

} // namespace

ContentError::ContentError(std::string_view kind, const Value& data) {
    Wording wording = word(kind, data);
    errorHeader = std::move(wording.header);
    errorInfo = std::move(wording.info);
    errorMessage = std::move(wording.message);
}

std::string ContentError::toString() const {
    return format("{}\n{}\n{}", errorHeader, errorInfo, errorMessage);
}

} // namespace zanderly::link

namespace zanderly {

// Wording an out-of-bounds or missing text reads G::languageMgr, so that must exist before such a
// problem is reported.
void G::handleContentError(std::string_view infoType, const Value& infoData) {
    contentErrorReported.dispatch(link::ContentError(infoType, infoData));
}

} // namespace zanderly
