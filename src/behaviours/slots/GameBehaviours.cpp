// The small behaviours of the game target, which hold no state.

#include "economy/Statistics.h"
#include "script/Kind.h"
#include "script/behaviours/BaseGameBehaviour.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/TimeManager.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;

// This type and the two below add only a kind name to their base; what scripts can call is
// registered by the descriptors further down.
struct Game final : script::BaseGameBehaviour {
    static constexpr std::string_view kKind = "game";
    using BaseGameBehaviour::BaseGameBehaviour;
};

struct Dialog final : script::BaseGameBehaviour {
    static constexpr std::string_view kKind = "dialog";
    using BaseGameBehaviour::BaseGameBehaviour;
};

struct Statistics final : script::BaseGameBehaviour {
    static constexpr std::string_view kKind = "statistics";
    using BaseGameBehaviour::BaseGameBehaviour;
};

// Answers in a simulation too, unlike the two actions below, since it only reads.
Result currentTime(Action&, ExecutionContext& context) {
    context.getDataStack().push("time", G::timeMgr->getCurrentTime());
    return Result::Ok;
}

Result openDialog(Action&, ExecutionContext& context) {
    // Popped before the simulation check, so that the stack is the same afterwards in a simulation
    // and in play.
    const Value dialog = context.getDataStack().pop("dialog");
    // The script goes on at once: the conversation plays beside it.
    if (!context.isSimulation())
        G::screens->openPopup(shell::PopupEnum::DIALOG_POPUP, dialog.toText());
    return Result::Ok;
}

Result updateStatistics(Action&, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const std::string group = stack.pop("group").textOr();
    const std::string method = stack.pop("type").textOr();
    // A list of two names of stack entries, not the values themselves. With ["item", "count"],
    // "item" as "wood" and "count" as 3, the statistic "wood" of the group is updated by the given
    // method with 3. Those two entries are peeked and stay on the stack.
    const Value keys = stack.pop("value");
    if (!context.isSimulation())
        G::statistics->setValue(group, stack.peek(keys[0]).textOr(), method, stack.peek(keys[1]).toNumber());
    return Result::Ok;
}

struct GameDescriptor final : script::DescriptorOf<Game> {
    GameDescriptor() { addObtain("current_time", currentTime); }
};

struct DialogDescriptor final : script::DescriptorOf<Dialog> {
    DialogDescriptor() { addAction("dialog", openDialog); }
};

struct StatisticsDescriptor final : script::DescriptorOf<Statistics> {
    StatisticsDescriptor() { addAction("update_statistics", updateStatistics); }
};

const script::KindRegistration<GameDescriptor> kGame;
const script::KindRegistration<DialogDescriptor> kDialog;
const script::KindRegistration<StatisticsDescriptor> kStatistics;

} // namespace
} // namespace zanderly::behaviours
