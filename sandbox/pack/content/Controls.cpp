#include "sandbox/pack/content/Controls.h"

#include "base/Text.h"
#include "gui/ControlIds.h"
#include "sandbox/pack/content/ContentSources.h"
#include "shell/T.h"

#include <algorithm>
#include <set>

namespace zanderly::pack {

namespace {

/// The step kinds that find a control, and where their `target` names it: the target itself (-1), or the item at a
/// place of it, which may be one name or a list of them. The game reads a 1-item target of "honey_perform" as a control
/// and a 2-item one as an action's type and id, whose button carries the id.
struct StepControls {
    std::string_view kind;
    int place;
};
constexpr StepControls kStepControls[] = {
    {"hud_hold", -1}, {"hud_perform", -1}, {"honey_hold", -1}, {"popup_perform", 1}, {"popup_input", 1},
};

/// The names that a hint's position may stand on besides a control.
constexpr std::string_view kAnchors[] = {ControlIds::ANCHOR_CENTER, ControlIds::ANCHOR_TARGET};

/// The controls that the screens name after a row of a table: the prefix, then the row's id. Without a table, any rest
/// follows the prefix (a contract's days, a survey's answers, a character of a dialogue).
struct RowNamed {
    std::string_view prefix;
    std::string_view table;
};

constexpr RowNamed kRowNamed[] = {
    {"", T::PROPERTIES},                     // a currency's counter, a good's sale in the warehouse, a boost
    {"", T::SHOP_TABS},                      // the shop's tabs
    {"", T::SHOP_OBJECTS},                   // and its items
    {"", T::IAP_SHOP_TABS},                  // the premium shop's tabs
    {"", T::IAP_SHOP_OBJECTS},               // and its offers
    {"", T::PACKETS},                        // a trader's contract, by its price
    {"", T::ANIMAL_ARTICLES},                // a tab of an animal's book
    {"", T::QUESTLINES},                     // a questline's icon
    {"", T::QUESTS},                         // a quest's card
    {"", T::REQUIREMENTS},                   // a requirement's show-me
    {"", T::PRODUCTIONS},                    // the buttons of the actions in an object's panel
    {"", T::USER_ACTIONS},                   //
    {"", T::MACROS},                         //
    {ControlIds::PLOT_PREFIX, T::EXPANSION}, // a plot on the map of expansions
    {ControlIds::TAB_PREFIX, T::COLLECTIONS_TABS},
    {ControlIds::CONTRACT_PREFIX, ""},
    {ControlIds::PORTRAIT_PREFIX, ""},
    {ControlIds::VOTE_PREFIX, ""},
};

const Node* itemOf(const Node* list, std::size_t place) {
    return list && list->isList() && place < list->children.size() ? &list->children[place] : nullptr;
}

/// One name, or each of a list of them.
void addNames(const Node* names, std::vector<const Node*>& found) {
    if (names && names->isList()) {
        for (const Node& name : names->children)
            found.push_back(&name);
    } else if (names) {
        found.push_back(names);
    }
}

std::vector<const Node*> controlsOfStep(const Node& step) {
    std::vector<const Node*> found;
    if (!step.isRecord())
        return found;
    const Node* kind = itemOf(step.find("type"), 0);
    const Node* target = step.find("target");
    if (!kind || !target)
        return found;
    const std::string name = kind->scalar.textOr();
    if (name == "honey_perform") {
        addNames(itemOf(target, target->children.size() == 1 ? 0 : 1), found);
        return found;
    }
    for (const StepControls& controls : kStepControls) {
        if (controls.kind == name)
            addNames(controls.place < 0 ? target : itemOf(target, static_cast<std::size_t>(controls.place)), found);
    }
    return found;
}

/// A position of three items stands on its first.
const Node* anchorOfHint(const Node& hint) {
    const Node* position = hint.isRecord() ? hint.find("position") : nullptr;
    if (!position || !position->isList() || position->children.size() != 3)
        return nullptr;
    const Node& anchor = position->children.front();
    return std::ranges::count(kAnchors, anchor.scalar.textOr()) > 0 ? nullptr : &anchor;
}

/// Every name that a screen can give a control.
class KnownControls {
public:
    explicit KnownControls(const Node& tables) {
        for (const RowNamed& named : kRowNamed) {
            const Node* table = named.table.empty() ? nullptr : tables.find(named.table);
            if (!table)
                continue;
            for (const Node& row : table->children) {
                if (const Node* id = row.isRecord() ? row.find("id") : nullptr)
                    _rows[std::string(named.table)].insert(id->scalar.toText());
            }
        }
    }

    bool has(const std::string& name) const {
        if (std::ranges::count(ControlIds::NAMED, name) > 0)
            return true;
        return std::ranges::any_of(kRowNamed, [&](const RowNamed& named) {
            if (!name.starts_with(named.prefix) || name.size() == named.prefix.size())
                return false;
            if (named.table.empty())
                return true;
            const auto rows = _rows.find(named.table);
            return rows != _rows.end() && rows->second.contains(std::string_view(name).substr(named.prefix.size()));
        });
    }

private:
    text::Map<text::Set> _rows;
};

} // namespace

void checkControls(const ContentSources& sources) {
    const KnownControls known(sources.tables);
    std::set<std::string> problems;
    const auto check = [&](const Node* name, std::string_view where) {
        if (name && !(name->isScalar() && known.has(name->scalar.textOr())))
            problems.insert(text::format("{}: '{}' is no control's id ({})", name->place, name->toValue(), where));
    };
    if (const Node* steps = sources.tables.find(T::TUTORIAL_STEPS)) {
        for (const Node& step : steps->children) {
            for (const Node* name : controlsOfStep(step))
                check(name, "tutorial_steps.target");
        }
    }
    if (const Node* hints = sources.tables.find(T::TUTORIAL_HINTS)) {
        for (const Node& hint : hints->children)
            check(anchorOfHint(hint), "tutorial_hints.position");
    }
    if (!problems.empty())
        throw ContentProblem(text::join(std::vector(problems.begin(), problems.end()), "\n"));
}

} // namespace zanderly::pack
