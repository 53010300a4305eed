#pragma once

#include "sandbox/pack/content/Node.h"

#include <map>

namespace zanderly::pack {

/// The numbered texts, each in every language.
class TextBook {
public:
    /// Numbers from here on are handed out to the texts that are written in place.
    static constexpr int kFirstFreeNumber = 5000;

    explicit TextBook(std::size_t languageCount) : _languageCount(languageCount) {}

    /// Takes a record from number to wordings. A number may come again only with the same wordings.
    void addNumbered(const Node& texts);
    /// Replaces every "!text" list at or below the node by the number of its text.
    void numberTextsIn(Node& node);

    bool has(const Value& number) const { return _texts.contains(number.wholeOrZero()); }
    /// The text file of one language, in the form that the client reads.
    std::string fileOf(std::size_t language) const;

private:
    using Wordings = std::vector<std::string>;

    struct Entry {
        Wordings wordings;
        std::string place;
    };

    Wordings wordingsOf(const Node& node) const;

    std::size_t _languageCount;
    std::map<int, Entry> _texts;
    std::map<Wordings, int> _handedOut;
};

} // namespace zanderly::pack
