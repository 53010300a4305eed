/*
 * Refuses names that hold a word from one list shared by the profanity filters. The first filter
 * to be constructed loads the file and ProfanityWords sorts it into entries per language; later
 * filters reuse that list and just ask for the current language to be preferred. Language order
 * changes where the search starts, not its verdict, since a hit in any language refuses the text.
 */
#include "social/validation/ProfanityFilter.h"

#include "link/Content.h"
#include "link/LanguageManager.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/validation/IFilterable.h"

#include <algorithm>

namespace zanderly::social {
namespace {

/// Blanks, tabs and line ends; a no-break space belongs to its entry.
constexpr std::string_view kWhiteSpace = " \t\n\r";

/// Read by the first filter of the run.
Ref<ProfanityWords> loadedWords;

std::string_view trimWhiteSpace(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string without(std::string_view text, std::string_view characters) {
    std::string kept;
    for (const char c : text)
        if (characters.find(c) == std::string_view::npos)
            kept += c;
    return kept;
}

} // namespace

ProfanityWords::ProfanityWords(std::string_view csv) {
    const std::vector<std::string> lines = text::split(csv, "\n");
    std::vector<std::string> columns;
    for (const std::string& name : text::split(lines[0], ",")) {
        std::string key(trimWhiteSpace(without(name, "*\r\n")));
        // A repeated language name keeps one place in the order, and both its columns feed the
        // same entries.
        if (!key.empty() && !_entries.contains(key)) {
            _entries[key];
            _order.push_back(key);
        }
        // Unnamed columns are kept as empty keys, so that a cell's index in later rows still finds
        // its own column.
        columns.push_back(std::move(key));
    }
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = text::split(lines[line], ",");
        for (std::size_t column = 0; column < cells.size() && column < columns.size(); ++column) {
            const std::string cell(trimWhiteSpace(without(cells[column], "\r")));
            if (cell.empty() || columns[column].empty())
                continue;
            const std::string lower = text::toLower(cell);
            // A cell "*Ab c*" is stored as "*ab c*" for the whole match and as "ab c" for the
            // search inside longer texts.
            _entries[columns[column]].push_back(
                {text::toUtf16(lower), text::toUtf16(trimWhiteSpace(without(lower, "*")))});
        }
    }
}

void ProfanityWords::prefer(std::string_view languageCode) {
    const auto moveFirst = [this](std::string_view key) {
        const auto found = std::ranges::find(_order, key);
        if (found == _order.end() || found == _order.begin())
            return false;
        // From en, de, fr, moving fr gives fr, en, de: the others keep their relative order.
        std::rotate(_order.begin(), found, found + 1);
        return true;
    };
    if (!moveFirst(languageCode))
        moveFirst(languageCode.substr(0, languageCode.find('_')));
}

bool ProfanityWords::refuses(std::string_view text) const {
    const std::u16string lower = text::toUtf16(text::toLower(text));
    for (const std::string& language : _order) {
        // The lookup needs no check because the constructor adds a key to _order only together
        // with its map entry.
        for (const Entry& entry : _entries.find(language)->second) {
            // With the entry "*ab*", the name "ab" passes and "cab" is refused; the plain entry
            // "ab" refuses both.
            if (lower == entry.whole)
                return true;
            // Only a longer text can hold the letters: a starred entry never refuses exactly its own letters.
            if (entry.letters.size() < lower.size() && lower.find(entry.letters) != std::u16string::npos)
                return true;
        }
    }
    return false;
}

std::size_t ProfanityWords::numEntries() const {
    std::size_t count = 0;
    for (const auto& [key, entries] : _entries)
        count += entries.size();
    return count;
}

const Ref<ProfanityWords>& ProfanityFilter::words() {
    return loadedWords;
}

// Filters built earlier have no list to search after this until another filter is constructed, so
// none may perform in between.
void ProfanityFilter::forgetWords() {
    loadedWords = {};
}

void ProfanityFilter::constructed() {
    Filter::constructed();
    if (!loadedWords)
        loadedWords = make<ProfanityWords>(shell::Common::loadFile(WORDS_FILE));
    loadedWords->prefer(G::languageMgr->currentLanguage());
}

void ProfanityFilter::perform(IFilterable& field) {
    complete(loadedWords->refuses(field.getText()) ? FilterEnum::FAIL : FilterEnum::OK);
}

std::string ProfanityFilter::getReason(int) const {
    return G::cnt->getLockit(TextIds::CHOOSE_KINDER_NAME);
}

} // namespace zanderly::social
