#include "shell/G.h"
#include "support/TestGame.h"
#include "ui/books/Book.h"
#include "ui/books/HudBooks.h"
#include "ui/hud/HUD.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

/// The warehouse book of `grown` built from nothing, as each opening does: its frame of some two hundred pictures and
/// its first spread.
void open(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples()};
    TestGame game{platform};
    game.start("grown");
    Ref<ui::Book> book;
    for (const Ref<gui::GUIContainer>& element : G::gui->children())
        if (const auto books = element.as<ui::HudBooks>())
            book = books->book(ui::HudBooks::WAREHOUSE_BOOK);
    for (auto _ : state) {
        book->open();
        state.PauseTiming();
        book->close();
        Object::drainReleased();
        state.ResumeTiming();
    }
    platform.frame();
}

BENCHMARK(open)->Name("book/open")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
