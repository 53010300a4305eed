/*
 * Runs the tutorial chains that the content describes. Initialisation compares each row with the
 * player's saved count and resumes the chain, notes it as completed or sets up its trigger. Chains
 * started by showChain report back through their completed and failed signals, which take them out
 * of the running ones. Chains and triggers share one context, made before them and cleaned after
 * them. Errors in a row are reported and cost that chain only, not the others.
 */
#include "quests/tutorial/Tutorial.h"

#include "base/Text.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/TutorialTriggers.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/GameState.h"

namespace zanderly::quests {
namespace {

constexpr std::string_view kTutorials = "tutorials";

} // namespace

Tutorial::Tutorial() : ManagerBase(shell::ManagerEnum::TUTORIAL) {
    addRegisterRequirement(shell::ManagerEnum::VILLAGE, REGISTER_STATE);
    addRegisterRequirement(shell::ManagerEnum::MACROS, REGISTER_STATE);
}

Ref<TutorialChain> Tutorial::chain(std::string_view chainId) const {
    const auto found = _chains.find(chainId);
    // Only running chains are in the map, so one that has finished, failed or not yet started
    // gives null.
    return found == _chains.end() ? nullptr : found->second;
}

std::vector<Ref<TutorialChain>> Tutorial::runningChains() const {
    // The caller gets a copy with references of its own, so it can go through the chains while
    // some of them end and leave the map.
    std::vector<Ref<TutorialChain>> running;
    running.reserve(_chains.size());
    for (const auto& [chainId, each] : _chains)
        running.push_back(each);
    return running;
}

void Tutorial::abstractInitialize() {
    // Clears away what an earlier initialisation left; the first time there is nothing to clear.
    abstractUninitialize();
    _context = make<TutorialContext>();
    _told = Value::record();
    // A game whose content has no chains has no tutorial.
    if (!G::cnt->hasTable(kTutorials))
        return;
    Value saved = G::playerState[kTutorials];
    // Missing progress is normal and goes unreported. Anything else that is no record is reported
    // and replaced by an empty one, so each chain counts as not started.
    if (!saved.isNullish() && !saved.isRecord()) {
        report("", "The player state's tutorials are no record");
        saved = Value::record();
    }
    const Value rows = G::cnt->getTable(kTutorials);
    for (const Value row : rows.items())
        resumeOrWait(row, saved);
    // The loop over the rows cannot notice saved chains that have no row, so they are looked for
    // from this side. They are reported and otherwise left alone.
    if (saved.isRecord()) {
        for (const auto& [chainId, count] : saved.fields()) {
            if (G::cnt->getData(kTutorials, chainId.toText()).isNullish())
                report(chainId.toText(), "The player state names a chain that the content lacks");
        }
    }
}

void Tutorial::resumeOrWait(const Value& row, const Value& saved) {
    const std::string chainId = row["id"].toText();
    const Value count = saved[chainId];
    try {
        // A saved 0 differs from no entry: with 0 the chain has begun and is resumed, without an
        // entry it waits for its trigger.
        if (!count.isUndefined()) {
            if (!count.isNumber())
                throw std::invalid_argument("Its saved count is no number");
            const std::int32_t done = count.wholeOrZero();
            // With five steps, counts 0 to 4 resume the chain, and 5 or more mark it as completed.
            if (done < static_cast<std::int32_t>(row["steps"].size())) {
                showChain(chainId);
                // showChain reports its own failures instead of throwing, so the chain may be
                // missing here.
                if (const Ref<TutorialChain> resumed = chain(chainId))
                    resumed->setCompletion(done);
            } else {
                _context->setCompleted(chainId);
            }
        } else if (!row["trigger"].isNullish()) {
            _triggers.push_back(TriggerFactory::createTrigger(*_context, row));
        }
    } catch (const std::exception& error) {
        report(chainId, error.what());
    }
}

void Tutorial::abstractUninitialize() {
    // The map is emptied before the chains are cleaned, so a completion or failure signalled
    // meanwhile finds no chain and cannot disturb the loop.
    for (const auto& [chainId, running] : std::exchange(_chains, {})) {
        running->clean();
        if (_context)
            _context->setCompleted(chainId);
    }
    for (const Ref<TutorialTrigger>& trigger : std::exchange(_triggers, {}))
        trigger->clean();
    // The context goes last, since the loop above still notes chains in it.
    if (const Ref<TutorialContext> context = std::exchange(_context, nullptr))
        context->clean();
}

void Tutorial::abstractRegister() {
    // While visiting, the context hears nothing, so the listeners are left off.
    if (_context && !G::stateMgr->isInVisitMode())
        _context->registerListeners();
}

void Tutorial::abstractUnregister() {
    if (_context)
        _context->unregisterListeners();
    // In another village the step's controls are missing, and its lock could keep the player from going home.
    for (const auto& [chainId, running] : _chains)
        running->suspend();
}

void Tutorial::showChain(std::string_view chainId, bool forceUpdate) {
    // Nothing starts without a context, and a chain that is already running is not started a
    // second time.
    if (!_context || _chains.contains(chainId))
        return;
    const Value row = G::cnt->getData(kTutorials, chainId);
    if (row.isNullish()) {
        report(chainId, "No such chain");
        return;
    }
    Ref<TutorialChain> started;
    try {
        // Building the chain can throw on bad content. Nothing has been stored by then, so
        // reporting is all that is left to do.
        started = make<TutorialChain>(*_context, row);
    } catch (const std::exception& error) {
        report(chainId, error.what());
        return;
    }
    // The signals are connected and the chain is stored before its steps are updated, so a chain
    // that ends during that first update is found in the map and removed properly.
    started->completed.add(this, &Tutorial::onChainCompleted);
    started->failed.add(this, &Tutorial::onChainFailed);
    _chains.emplace(chainId, started);
    // Without forceUpdate the chain is only put in place: its steps are not updated here and the
    // server is not told.
    if (!forceUpdate)
        return;
    noteTold(chainId, 0);
    // The id is copied into the callback, because chainId is only a view and its text may be gone
    // by the next frame.
    G::enterFrame.addOnce(this, [id = std::string(chainId)] { G::c2s->complete_tutorial_step(Value(id), 0); });
    try {
        started->updateSteps();
    } catch (const std::exception& error) {
        onChainFailed(std::string(chainId), error.what());
    }
}

void Tutorial::noteTold(std::string_view chainId, std::int32_t count) {
    // The count only rises: after 3, a 2 changes nothing. The negated comparison also stores the
    // count when the old value is not a number, because NaN >= 0 is false.
    if (!(_told[chainId].toNumber() >= count))
        _told.set(chainId, count);
}

void Tutorial::onChainCompleted(const std::string& chainId) {
    const auto found = _chains.find(chainId);
    if (found == _chains.end())
        return;
    // This reference keeps the chain alive after it has left the map, so it can still be cleaned.
    // It leaves first, so whatever setCompleted sets off no longer finds it running.
    const Ref<TutorialChain> done = found->second;
    _chains.erase(found);
    done->clean();
    _context->setCompleted(chainId);
}

// The error is reported even if the chain is no longer running. Unlike a completed chain, a failed
// one is not noted as completed in the context.
void Tutorial::onChainFailed(const std::string& chainId, const std::string& error) {
    report(chainId, error);
    const auto found = _chains.find(chainId);
    if (found == _chains.end())
        return;
    const Ref<TutorialChain> failed = found->second;
    _chains.erase(found);
    failed->clean();
}

void Tutorial::report(std::string_view chainId, std::string_view problem) const {
    G::handleContentError(shell::InfoType::SCRIPT_ERROR,
                          Value::record({{"problem", text::format("Tutorial \"{}\": {}", chainId, problem)}}));
}

} // namespace zanderly::quests
