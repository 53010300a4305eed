/*
 * Tracks the requirements of one owner by counting down those still unfinished. Init makes a
 * listener for each, and each listener's completion lowers the count. At zero checkComplete calls
 * the onComplete hook, dispatches the completed signal and destroys the listeners, once per
 * handler.
 */
#include "quests/requirements/RequirementHandler.h"

#include "quests/requirements/RequirementListener.h"

namespace zanderly::quests {

RequirementHandler::RequirementHandler(std::string ownerId, std::vector<std::string> requirementIds)
    : _ownerId(std::move(ownerId)), _requirementIds(std::move(requirementIds)),
      _unfinishedRequirements(_requirementIds.size()) {}

void RequirementHandler::init(const Value& state) {
    // Pairs a requirement with its saved missing amount, or with none for a full start. For
    // requirements a and b and a saved {a: 3}, a resumes with 3 missing and b starts afresh.
    std::vector<std::pair<std::string, std::optional<std::int32_t>>> setUp;
    if (state.isRecord()) {
        for (const auto [requirementId, missing] : state.fields())
            setUp.emplace_back(requirementId.toText(), missing.toInt32());
        // A requirement that the saved state leaves out, as one added to the owner since, counts from the start:
        // otherwise the owner would wait for it for ever.
        for (const std::string& requirementId : _requirementIds) {
            if (!state.has(requirementId))
                setUp.emplace_back(requirementId, std::nullopt);
        }
    } else {
        for (const std::string& requirementId : _requirementIds)
            setUp.emplace_back(requirementId, std::nullopt);
    }
    for (const auto& [requirementId, missing] : setUp) {
        const Ref<RequirementListener> listener = RequirementListener::instance(_ownerId, requirementId, missing);
        if (!listener || listener->isCompleted()) {
            // An unknown requirement has been reported; the owner does not wait for it.
            _unfinishedRequirements -= _unfinishedRequirements > 0 ? 1 : 0;
        } else {
            listener->completed.add(this, &RequirementHandler::onRequirementCompleted);
            listener->updated.add(this, &RequirementHandler::onRequirementUpdated);
        }
        if (listener)
            _requirements[requirementId] = listener;
    }
    // The check waits until all listeners are set up. It also completes an owner that has no
    // requirements, or whose requirements were already met.
    checkComplete();
    if (!state.isRecord())
        onStart();
}

void RequirementHandler::clean() {
    for (const auto& [requirementId, listener] : std::exchange(_requirements, {}))
        listener->destroy();
    completed.removeAll();
    progress.removeAll();
}

Ref<RequirementListener> RequirementHandler::getRequirement(std::string_view requirementId) const {
    const auto found = _requirements.find(requirementId);
    return found == _requirements.end() ? nullptr : found->second;
}

void RequirementHandler::onRequirementCompleted(script::ProgressDescriptor& listener) {
    listener.completed.remove(this, &RequirementHandler::onRequirementCompleted);
    listener.updated.remove(this, &RequirementHandler::onRequirementUpdated);
    if (_unfinishedRequirements > 0)
        --_unfinishedRequirements;
    checkComplete();
}

void RequirementHandler::onRequirementUpdated() {
    // The last requirement's updates are not passed on once the count is zero.
    if (_unfinishedRequirements > 0)
        progress.dispatch(_ownerId);
}

void RequirementHandler::checkComplete() {
    if (_unfinishedRequirements > 0 || _completing)
        return;
    // Set before the hook and the signal, so a call that comes back here during either returns at
    // once.
    _completing = true;
    onComplete();
    completed.dispatch(_ownerId);
    // The listeners go last, so those who hear the completion can still read them through
    // getRequirement.
    for (const auto& [requirementId, listener] : std::exchange(_requirements, {}))
        listener->destroy();
}

} // namespace zanderly::quests
