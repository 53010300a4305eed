#pragma once

#include "base/Value.h"

namespace zanderly::quests {

class TutorialContext;
class TutorialStep;

/// One position of a chain: its main step, the fallbacks tried when that is not possible, and the input lock of the
/// step that is shown. It is the key under which that lock is registered.
class TutorialChainStep final : public virtual Object {
public:
    /// Throws for a step id or fallback id that "tutorial_steps" lacks.
    TutorialChainStep(TutorialContext& context, const Value& stepId);

    /// The step to show now, with its completion watched and its lock taken; none if no step is possible.
    Ref<TutorialStep> getStep();
    bool isCompleted();
    void setCompleted();
    bool doSave() const;
    std::string getStepId() const;
    TutorialStep& mainStep() const { return *_main; }
    void releaseLock();
    void clean();

private:
    void watch(TutorialStep& step);
    void onStepCompleted(TutorialStep& step);

    Ref<TutorialStep> _main;
    std::vector<Ref<TutorialStep>> _fallbacks;
    bool _holdsLock = false;
};

} // namespace zanderly::quests
