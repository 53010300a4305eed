#include "sandbox/pack/content/TextBook.h"

#include "base/Numbers.h"
#include "base/Text.h"

namespace zanderly::pack {

namespace {

constexpr std::string_view kSeparator = "#+#";

std::size_t parameterCount(std::string_view wording) {
    return text::split(wording, "%p{").size() - 1;
}

} // namespace

void TextBook::addNumbered(const Node& texts) {
    for (const Node& entry : texts.expect(Node::Kind::Record).children) {
        const int number = wholeOrZero(parseNumber(entry.key));
        if (number <= 0 || number >= kFirstFreeNumber)
            entry.refuse(text::format("a text's number lies between 1 and {}", kFirstFreeNumber - 1));
        const Wordings wordings = wordingsOf(entry);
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
    const int nextNumber = kFirstFreeNumber + static_cast<int>(_handedOut.size());
    const int number = _handedOut.try_emplace(wordings, nextNumber).first->second;
    _texts.try_emplace(number, Entry{wordings, node.place});

    Node numbered = node.derive(number);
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
        if (!wordings.empty() && parameterCount(wording) != parameterCount(wordings.front()))
            child.refuse("the wordings differ in their parameters");
        wordings.push_back(text::replaceAll(wording, "\n", "\\n"));
    }
    return wordings;
}

std::string TextBook::fileOf(std::size_t language) const {
    std::string file;
    for (const auto& [number, entry] : _texts)
        file += text::format("{}{}{}\n", number, kSeparator, entry.wordings[language]);
    return file;
}

} // namespace zanderly::pack
