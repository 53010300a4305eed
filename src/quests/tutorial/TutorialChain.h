#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::quests {

class TutorialChainStep;
class TutorialContext;
class TutorialHud;
class TutorialStep;

/// One running chain of "tutorials": it walks its steps in order as the context changes, tells the server how far the
/// player has come, and shows its overlay for the current step.
class TutorialChain final : public virtual Object {
public:
    /// Throws for a step, fallback or hint that the content lacks, or a step that cannot be made.
    TutorialChain(TutorialContext& context, Value row);

    /// Fired once, with the chain's id, when the last step is done.
    Signal<const std::string&> completed;
    /// Fired with the chain's id and the error when its content fails while it runs.
    Signal<const std::string&, const std::string&> failed;

    std::string id() const { return _row["id"].toText(); }
    std::size_t doneCount() const { return _done; }
    /// The step whose overlay is on the screen, if any.
    Ref<TutorialStep> shownStep() const { return _shown.lock(); }
    /// Marks the first `count` steps done, as they were saved.
    void setCompletion(std::int32_t count);
    void updateSteps();
    /// While the game is elsewhere: the overlay goes, and no lock is held.
    void suspend();
    void clean();

private:
    void constructed() override;
    void update();
    void refresh();
    void hideOverlay();
    void placeOverlay();
    void sendLater(std::int32_t count) const;

    Weak<TutorialContext> _context;
    Value _row;
    std::vector<Ref<TutorialChainStep>> _steps;
    std::size_t _done = 0;
    Ref<TutorialHud> _hud;
    Weak<TutorialStep> _shown;
    bool _cleaned = false;
};

} // namespace zanderly::quests
