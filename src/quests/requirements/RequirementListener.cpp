/*
 * Turns a content row into a listener that counts towards the row's amount, and offers two ways to
 * help the player with it: a hint and a paid skip. `instance` looks the row up and picks the
 * class. The constructors then resolve type and target to the URI the base class receives, and
 * read the skip price and the icon. A skip is charged through a packet, and its callback fills the
 * progress and tells the server.
 */
#include "quests/requirements/RequirementListener.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "quests/requirements/RequirementSpend.h"
#include "script/ScriptError.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"

namespace zanderly::quests {

namespace {

constexpr std::string_view kSkipSource = "quest";

// The record says what is missing, the base class takes what is done: an amount of 10 with 3
// missing starts at 7. Without a record the count starts at 0.
std::int32_t startingProgress(const Value& row, std::optional<std::int32_t> missing) {
    return missing ? toInt32(row["amount"].toNumber() - *missing) : 0;
}

Ref<script::RequirementTargetDescriptor> countedDescriptor(const Value& row) {
    return make<script::RequirementTargetDescriptor>(row["type"], row["target"])->fillUriDetails();
}

} // namespace

Ref<RequirementListener> RequirementListener::instance(std::string_view ownerId, std::string_view requirementId,
                                                       std::optional<std::int32_t> missing) {
    const Value row = G::cnt->getData(T::REQUIREMENTS, requirementId);
    if (!row.isRecord()) {
        script::reportScriptError(text::format("Unknown requirement {} of {}", requirementId, ownerId));
        return nullptr;
    }
    if (row["type"] == RequirementSpend::TAG)
        return make<RequirementSpend>(ownerId, row, missing);
    return make<RequirementListener>(ownerId, row, missing);
}

// The row is copied, not moved, into the first argument, because `countedDescriptor` reads it in
// the same argument list, whose order of evaluation is not fixed.
RequirementListener::RequirementListener(std::string_view ownerId, Value row, std::optional<std::int32_t> missing)
    : RequirementListener(ownerId, row, missing, countedDescriptor(row)) {}

// The base is initialised before the members, so the URI, the id and the amount are read before
// row and descriptor are moved away.
RequirementListener::RequirementListener(std::string_view ownerId, Value row, std::optional<std::int32_t> missing,
                                         Ref<script::RequirementTargetDescriptor> descriptor)
    : Listener(text::format("{}/{}", ownerId, row["id"]), descriptor->getUri(), startingProgress(row, missing),
               row["amount"].toInt32()),
      _data(std::move(row)), _ownerId(ownerId), _targetDescriptor(std::move(descriptor)) {
    // A row without a price leaves the packet null, which makes the requirement unskippable.
    if (!_data["skip_cost"].isNullish())
        _skipPacket = G::packets->getPacket(_data["skip_cost"]);
    setSkippable(static_cast<bool>(_skipPacket));
    setIconPath(_data["img"].toText());
}

bool RequirementListener::accepts(script::ITarget& target, const Ref<script::ExecutionContext>& context) {
    return _targetDescriptor->holds(target, context);
}

void RequirementListener::showMePerform() {
    G::eventBus->dispatchEvent(
        shell::ShowMeEvent(shell::ShowMeKind::REQUIREMENT, _data["id"], Value::handle(*_targetDescriptor)));
}

bool RequirementListener::skipPerform() {
    if (!_skipPacket)
        return false;
    // The charge may call back in a later turn, after this listener has gone: it holds what it needs.
    const Weak<RequirementListener> self = *this;
    _skipPacket->charge(kSkipSource, [self, ownerId = _ownerId, requirementId = getRequirementId()] {
        if (const Ref<RequirementListener> listener = self.lock())
            listener->setProgress(listener->getRequired());
        G::c2s->skip_requirement(ownerId, requirementId);
    });
    // The same answer as without a packet: it does not tell whether a charge was begun.
    return false;
}

} // namespace zanderly::quests
