#pragma once

#include "base/Text.h"
#include "social/validation/Filters.h"

#include <string>
#include <vector>

namespace zanderly::social {

/// The offensive words of every language of the game, read once per run from the package.
class ProfanityWords final : public virtual Object {
public:
    /// The word file's text: a header of language columns, then a row of entries to a line.
    explicit ProfanityWords(std::string_view csv);

    /// Puts the player's language first, or failing that the language before its region.
    void prefer(std::string_view languageCode);
    /// Whether an entry of any language refuses the text.
    bool refuses(std::string_view text) const;

    const std::vector<std::string>& languageOrder() const { return _order; }
    std::size_t numEntries() const;

private:
    struct Entry {
        /// As stored, asterisks included.
        std::u16string whole;
        /// Without asterisks and the white space around them.
        std::u16string letters;
    };

    text::Map<std::vector<Entry>> _entries;
    std::vector<std::string> _order;
};

/// Refuses a display name holding an offensive word.
class ProfanityFilter final : public Filter {
public:
    static constexpr std::string_view WORDS_FILE = "lang/profanity_words.csv";

    /// The words that the first filter read from the package, kept for the rest of the run; empty before.
    static const Ref<ProfanityWords>& words();
    /// Lets go of the words with the registry, so that the next run reads them afresh.
    static void forgetWords();

    void perform(IFilterable& field) override;
    std::string getReason(int result) const override;

protected:
    void constructed() override;
};

} // namespace zanderly::social
