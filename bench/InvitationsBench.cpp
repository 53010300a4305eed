#include "economy/alerts/AlertUri.h"
#include "link/Content.h"
#include "shell/G.h"
#include "support/TestGame.h"
#include "ui/books/invitations/InvTier.h"
#include "ui/books/invitations/InvitationTree.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

/// One step of the shown count within the fifth stage of the sample tiers' tree, back and forth: the rows stay, the
/// trunk is sized anew and the ghost of the next stage is kept.
void treeFill(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples()};
    TestGame game{platform};
    game.start("grown");
    const Value tiers = G::cnt->getParameter("invitation_tiers");
    const double length = 849;
    const auto tree = make<ui::InvitationTree>(-length / static_cast<double>(tiers.size()));
    std::array<double, 5> thresholds{};
    for (std::size_t index = 0; index < thresholds.size(); ++index)
        thresholds[index] = tiers[index]["value"].toNumber();
    for (const Value tier : tiers.items())
        tree->addTier(make<ui::InvTier>(tier));
    ui::addInvitationStages(*tree, thresholds, length);
    const auto uri = make<economy::AlertUri>();
    uri->add("social/invitations_rewards");
    tree->create(*uri);
    const int first = static_cast<int>(thresholds[1]);
    tree->setInvitations(first);
    platform.frame();
    int step = 0;
    for (auto _ : state)
        tree->setInvitations(first + (++step % 2));
    if (tree->presentStage() != 4)
        state.SkipWithError("The count left the fifth stage");
    tree->dispose();
}

BENCHMARK(treeFill)->Name("social/tree-fill")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zanderly
