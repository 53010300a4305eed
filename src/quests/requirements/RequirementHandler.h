#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"

namespace zanderly::script {
class ProgressDescriptor;
}

namespace zanderly::quests {

class RequirementListener;

/// What quests and achievements share: one listener for each requirement of the owner, and the news of its progress
/// and its completion.
class RequirementHandler : public virtual Object {
public:
    /// The owner's id: every requirement is met.
    Signal<const std::string&> completed;
    /// The owner's id: a requirement moved while some are unfinished.
    Signal<const std::string&> progress;

    RequirementHandler(std::string ownerId, std::vector<std::string> requirementIds);

    const std::string& getId() const { return _ownerId; }
    const std::vector<std::string>& getRequirementIds() const { return _requirementIds; }
    bool isComplete() const { return _unfinishedRequirements == 0; }

    /// Makes the listeners, from a saved record {requirement id: amount missing} or afresh (null). Afresh, the start
    /// hook runs last, so an owner that is met at once completes before it starts.
    void init(const Value& state = nullptr);
    /// Destroys every listener and silences both signals. May be called twice.
    virtual void clean();

    /// The live listeners by requirement id; empty once the owner is complete. A copy, since a listener that
    /// completes may end them all.
    text::Map<Ref<RequirementListener>> getRequirements() const { return _requirements; }
    /// The live listener of that requirement, or none.
    Ref<RequirementListener> getRequirement(std::string_view requirementId) const;

protected:
    virtual void onStart() {}
    virtual void onComplete() {}

private:
    void onRequirementCompleted(script::ProgressDescriptor& listener);
    void onRequirementUpdated();
    void checkComplete();

    std::string _ownerId;
    std::vector<std::string> _requirementIds;
    std::size_t _unfinishedRequirements;
    text::Map<Ref<RequirementListener>> _requirements;
    bool _completing = false;
};

} // namespace zanderly::quests
