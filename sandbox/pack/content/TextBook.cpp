/*
 * Keeps the content's texts by number and writes them out as one file for each language. Texts
 * arrive in two ways that meet in `_texts`: `addNumbered` takes those that state their numbers,
 * and `numberTextsIn` hands out numbers from `kFirstFreeNumber` on, so the two ranges never
 * overlap. Both go through `wordingsOf`, which checks a text and brings it into the form of the
 * file; `fileOf` relies on that.
 */
#include "sandbox/pack/content/TextBook.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <functional>

namespace zanderly::pack {

namespace {

constexpr std::string_view kSeparator = "#+#";

/// The numbers of a wording's parameter markers ("%p{0}", either case of "p"), in the order in which they stand.
std::vector<int> parameterNumbers(std::string_view wording) {
    std::vector<int> numbers;
    for (std::size_t at = wording.find('%'); at != wording.npos; at = wording.find('%', at + 1)) {
        if (at + 2 >= wording.size() || (wording[at + 1] != 'p' && wording[at + 1] != 'P') || wording[at + 2] != '{')
            continue;
        const std::size_t digits = at + 3;
        const std::size_t end = wording.find_first_not_of("0123456789", digits);
        // What only resembles a marker, such as "%p{}" or an unclosed "%p{1", is passed over as
        // plain text.
        if (end != wording.npos && end > digits && wording[end] == '}')
            numbers.push_back(wholeOrZero(parseNumber(wording.substr(digits, end - digits))));
    }
    return numbers;
}

} // namespace

void TextBook::addNumbered(const Node& texts) {
    for (const Node& entry : texts.expect(Node::Kind::Record).children) {
        const int number = wholeOrZero(parseNumber(entry.key));
        if (number <= 0 || number >= kFirstFreeNumber)
            entry.refuse(text::format("a text's number lies between 1 and {}", kFirstFreeNumber - 1));
        const Wordings wordings = wordingsOf(entry);
        // `try_emplace` leaves an earlier entry as it is, so `kept` is either this text or the one
        // that first took the number.
        const Entry& kept = _texts.try_emplace(number, Entry{wordings, entry.place}).first->second;
        if (kept.wordings != wordings)
            entry.refuse(text::format("text {} is already worded at {}", number, kept.place));
    }
}

void TextBook::numberTextsIn(Node& node) {
    if (node.tag.empty()) {
        for (Node& child : node.children)
            numberTextsIn(child);
        return;
    }
    if (node.tag != "!text")
        node.refuse(text::format("the tag {} is unknown", node.tag));

    const Wordings wordings = wordingsOf(node);
    // Equal wordings share a number, and only new ones make `_handedOut` grow: the first text gets
    // 5000, a different one 5001, and the first again 5000.
    const int nextNumber = kFirstFreeNumber + static_cast<int>(_handedOut.size());
    const int number = _handedOut.try_emplace(wordings, nextNumber).first->second;
    _texts.try_emplace(number, Entry{wordings, node.place});

    Node numbered = node.derive(number);
    // The key is carried over so that a parent record still has the value under its name.
    numbered.key = node.key;
    node = std::move(numbered);
}

TextBook::Wordings TextBook::wordingsOf(const Node& node) const {
    if (!node.isList() || node.children.size() != _languageCount)
        node.refuse(text::format("a text is a list of {} wordings; quote one that holds a comma", _languageCount));
    Wordings wordings;
    for (const Node& child : node.children) {
        const std::string wording = child.expect(Node::Kind::Scalar).scalar.textOr();
        if (wording.empty() || text::contains(wording, kSeparator))
            child.refuse(text::format("a wording is not empty and holds no {}", kSeparator));
        // Some screens fill the markers by their numbers and others in the order in which they stand, so the two
        // must agree in every language.
        const std::vector<int> numbers = parameterNumbers(wording);
        // Looks for neighbours that do not rise: 0, 2 passes, while 1, 0 and 1, 1 are refused.
        if (std::ranges::adjacent_find(numbers, std::greater_equal<>()) != numbers.end())
            child.refuse("a wording's parameters stand in the order of their numbers, each once");
        if (!wordings.empty() && numbers != parameterNumbers(wordings.front()))
            child.refuse("the wordings differ in their parameters");
        // A text takes one line of the file, so a line break is written as a backslash and an "n".
        wordings.push_back(text::replaceAll(wording, "\n", "\\n"));
    }
    return wordings;
}

std::string TextBook::fileOf(std::size_t language) const {
    std::string file;
    // The map gives the lines in rising order of their numbers. `language` counts from 0 and must
    // be below the number of languages.
    for (const auto& [number, entry] : _texts)
        file += text::format("{}{}{}\n", number, kSeparator, entry.wordings[language]);
    return file;
}

} // namespace zanderly::pack
