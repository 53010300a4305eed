/*
 * Loads two content tables when it is constructed and answers hint requests from them. Reward rows
 * are listed under each property they name. Requirement rows go into a tree keyed by type and then
 * by target, so that a request finds the rows whose type and target begin its own. The lookup
 * gathers the fallbacks along the way, and the best of them shows a tip, sends a follow-up request
 * or declines.
 */
#include "quests/showme/FallbackCache.h"

#include "link/Content.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"

namespace zanderly::quests {

using shell::ShowMeEvent;
using shell::ShowMeKind;

namespace {

// Far below the -10, -20 and -30 of the redirecting handlers, since fallbacks are for what those
// leave unanswered.
constexpr int kMostFallbackPriority = -1000;

// The separator after each part keeps ["ab", "c"] and ["a", "bc"] apart, which would otherwise
// both read "abc".
std::string detailKey(const Value& entry) {
    std::string key;
    for (const Value part : entry.items())
        key.append(part.toText()).push_back('\x1f');
    return key;
}

} // namespace

bool ShowMeFallback::perform(const Ref<script::RequirementTargetDescriptor>& requirement) const {
    std::optional<ShowMeEvent> followUp;
    const Value ownTarget = _row["target"];
    // A follow-up needs a type and some target. A reward request brings no requirement, so there
    // the row must have its own target.
    if (!_row["type"].isNullish() && (requirement || !ownTarget.isNullish())) {
        const Value target = ownTarget.isNullish() ? requirement->getTarget() : ownTarget;
        const auto leadsTo = make<script::RequirementTargetDescriptor>(_row["type"], target);
        leadsTo->fillUriDetails();
        followUp.emplace(ShowMeKind::REQUIREMENT, nullptr, Value::handle(*leadsTo));
    }
    if (const Value character = _row["character"]; character.truthy()) {
        G::screens->showFallbackTip(character.toText(), G::cnt->getLockit(_row["title_text_id"]),
                                    G::cnt->getLockit(_row["description_text_id"]), followUp);
        return true;
    }
    if (!followUp)
        return false;
    sendNestedShowMe(*followUp);
    return true;
}

Ref<FallbackCacheNode> FallbackCacheNode::childFor(const Value& entry, bool create) {
    // Lists and plain segments live in separate maps, so a detail entry can never be taken for a
    // segment with the same text.
    auto& children = entry.isList() ? _details : _children;
    const std::string key = entry.isList() ? detailKey(entry) : entry.toText();
    if (const auto found = children.find(key); found != children.end())
        return found->second;
    return create ? children.emplace(key, newChild()).first->second : nullptr;
}

void FallbackCacheTargetNode::insert(const Value& target, std::size_t from, int depth, const Value& row, int order) {
    if (from >= target.size()) {
        _fallbacks.push_back(make<ShowMeFallback>(row, depth, order));
        return;
    }
    childFor(target[from], true).as<FallbackCacheTargetNode>()->insert(target, from + 1, depth + 1, row, order);
}

void FallbackCacheTargetNode::lookup(const Value& target, std::size_t from, Fallbacks& found) {
    // Collected before the end is checked, so shorter keys match too: the target ["a", "b"] finds
    // the fallbacks at [], ["a"] and ["a", "b"].
    found.insert(found.end(), _fallbacks.begin(), _fallbacks.end());
    if (from >= target.size())
        return;
    if (const auto child = childFor(target[from], false).as<FallbackCacheTargetNode>())
        child->lookup(target, from + 1, found);
}

void FallbackCacheTypeNode::insert(const Value& type, std::size_t from, const Value& target, int depth,
                                   const Value& row, int order) {
    // The depth runs on from type to target: two type entries and one target entry store the row
    // at depth 3.
    if (from >= type.size())
        return _targets->insert(target, 0, depth, row, order);
    childFor(type[from], true).as<FallbackCacheTypeNode>()->insert(type, from + 1, target, depth + 1, row, order);
}

void FallbackCacheTypeNode::lookup(const Value& type, std::size_t from, const Value& target, Fallbacks& found) {
    // Each type node on the way searches its own targets from the start of the target, so a row
    // with a short type can still match by a long target.
    _targets->lookup(target, 0, found);
    if (from >= type.size())
        return;
    if (const auto child = childFor(type[from], false).as<FallbackCacheTypeNode>())
        child->lookup(type, from + 1, target, found);
}

FallbackCache::FallbackCache() : ShowMeHandler(kMostFallbackPriority, ShowMeKind::REWARD) {
    addType(ShowMeKind::REQUIREMENT);
}

void FallbackCache::constructed() {
    ShowMeHandler::constructed();
    int order = 0;
    for (const Value row : G::cnt->getTable(T::SHOW_REQUIREMENT_FALLBACKS).items()) {
        // A part that is not a list counts as empty, and the row then matches whatever the request
        // has there. With both parts empty it matches every requirement, at depth 0.
        const Value type = row["requirement_type"].isList() ? row["requirement_type"] : Value::list();
        const Value target = row["requirement_target"].isList() ? row["requirement_target"] : Value::list();
        _requirements->insert(type, 0, target, 0, row, order++);
    }
    for (const Value row : G::cnt->getTable(T::SHOW_REWARD_FALLBACKS).items()) {
        // One fallback is shared by all properties of the row. Its depth plays no part, as rewards
        // are found by name.
        const auto fallback = make<ShowMeFallback>(row, 0, order++);
        for (const Value property : row["rewards"].items())
            _rewards[property.toText()].push_back(fallback);
    }
}

bool FallbackCache::handleShow(const ShowMeEvent& event) {
    if (event.getType() == ShowMeKind::REWARD) {
        const auto listed = _rewards.find(event.getId().textOr());
        return listed != _rewards.end() && listed->second.front()->perform(nullptr);
    }
    const auto requirement = event.getData().as<script::RequirementTargetDescriptor>();
    if (!requirement)
        return false;
    Fallbacks found;
    _requirements->lookup(requirement->getType(), 0, requirement->getTarget(), found);
    if (found.empty())
        return false;
    // The depth is negated so that the smallest pair is the deepest, then the earliest: (-3, 7)
    // comes before (-2, 1), and (-3, 4) before (-3, 7).
    const auto best = std::ranges::min_element(found, [](const Ref<ShowMeFallback>& a, const Ref<ShowMeFallback>& b) {
        return std::pair(-a->depth(), a->order()) < std::pair(-b->depth(), b->order());
    });
    return (*best)->perform(requirement);
}

} // namespace zanderly::quests
