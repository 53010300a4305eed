#include "Screens.h"
#include "base/Json.h"
#include "base/Text.h"
#include "shell/G.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"
#include "support/TestGame.h"
#include "ui/books/Book.h"
#include "ui/books/HudBooks.h"
#include "ui/hud/HUD.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

Ref<ui::Book> bookOf(std::string_view id) {
    for (const Ref<gui::GUIContainer>& element : G::gui->children())
        if (const auto books = element.as<ui::HudBooks>())
            return books->book(id);
    return nullptr;
}

/// Gives the player friends, with the defaults that many in all, as the server's records of them would.
void befriend(int friends) {
    Value relations = Value::list();
    for (int each = G::friendsMgr->getCount(); each < friends; ++each) {
        const std::string id = text::format("pal_{:02}", each);
        G::identityMgr->update(json::decode(text::format(
            R"({{"id": "{0}", "properties": {{"name": "Pal {1}"}}, "states": [{{"id": "{0}-v", "level": {1}}}]}})", id,
            each)));
        relations.push(Value::record({{"id", id}, {"type", "identity"}, {"state", "friend"}}));
    }
    G::identityMgr->update(Value::record({{"id", G::identity->getId()}, {"relations", relations}}));
}

/// Opens the book of `grown` again and again; the closing in between is not measured.
void reopen(benchmark::State& state, std::string_view id, int friends = 0, std::optional<ui::Request> request = {}) {
    TestPlatform platform{TestGame::withSamples()};
    TestGame game{platform};
    game.start("grown");
    if (friends > 0)
        befriend(friends);
    const Ref<ui::Book> book = bookOf(id);
    if (!book) {
        state.SkipWithError("The HUD has no such book");
        return;
    }
    for (auto _ : state) {
        book->open(request);
        state.PauseTiming();
        book->close();
        Object::drainReleased();
        state.ResumeTiming();
    }
    platform.frame();
    if (const auto problems = game.takeProblems(); !problems.empty())
        state.SkipWithError(problems.front().c_str());
}

/// Each book built from nothing, as each opening does: the warehouse its frame of some two hundred pictures and its
/// first spread, the animal book its six chapters with every page asked for its alert to choose the spread.
void open(benchmark::State& state, const std::string& id) {
    reopen(state, id);
}

/// The social book with 45 friends: a slot for each, four grid pages, the other chapters, and the first spread with
/// its cards, where the invitations waiting in the inbox would otherwise open it.
void openSocial(benchmark::State& state) {
    reopen(state, ui::HudBooks::SOCIAL_BOOK, 45, ui::Request::openRequest(ui::HudBooks::SOCIAL_BOOK, 0));
}

BENCHMARK(openSocial)->Name("books/social-open")->Unit(benchmark::kMillisecond);

/// Whether the filter may choose a book's benchmark, so that other runs need not start a game to list them.
bool mayChooseBooks() {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "." || filter == "all" || text::contains(filter, "book") ||
           filter.starts_with('-');
}

} // namespace

void registerBookBenchmarks() {
    if (!mayChooseBooks())
        return;
    std::vector<std::string> ids;
    {
        TestPlatform platform{TestGame::withSamples()};
        TestGame game{platform};
        game.start("grown");
        for (const Ref<gui::GUIContainer>& element : G::gui->children())
            if (const auto books = element.as<ui::HudBooks>())
                ids = books->bookIds();
    }
    for (const std::string& id : ids)
        benchmark::RegisterBenchmark(("book/open/" + id).c_str(), [id](benchmark::State& state) {
            open(state, id);
        })->Unit(benchmark::kMillisecond);
}

} // namespace zanderly
