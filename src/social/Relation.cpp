/*
 * Keeps an identity's relations as a list that is rebuilt whole from its record. Lookups hand out
 * copies, which remain usable after the next rebuild.
 */
#include "social/Relation.h"

#include <algorithm>

namespace zanderly::social {

std::string Relation::userId() const {
    const std::string whole = id();
    const std::size_t first = whole.find('#');
    const std::size_t last = whole.rfind('#');
    // Takes what lies between the first and the last mark: "a#42#b" gives "42". With one mark or
    // none, both searches agree and the result is empty.
    return first == last ? std::string() : whole.substr(first + 1, last - first - 1);
}

void Relations::rebuild(const Value& records) {
    _relations.clear();
    for (const Value record : records.items())
        _relations.emplace_back(record);
}

std::vector<Relation> Relations::group(std::string_view type, std::initializer_list<std::string_view> states) const {
    std::vector<Relation> chosen;
    std::ranges::copy_if(_relations, std::back_inserter(chosen), [&](const Relation& relation) {
        // An empty list of states accepts every state.
        return relation.type() == type && (std::empty(states) || std::ranges::count(states, relation.state()) > 0);
    });
    return chosen;
}

std::optional<Relation> Relations::obtain(std::string_view id) const {
    // Searching from the back lets the later of two records with the same id win.
    const auto latest = std::find_if(_relations.rbegin(), _relations.rend(),
                                     [id](const Relation& relation) { return relation.id() == id; });
    return latest == _relations.rend() ? std::nullopt : std::optional(*latest);
}

} // namespace zanderly::social
