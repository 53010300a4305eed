#include "shell/G.h"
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

/// Opens the book of `grown` again and again; the closing in between is not measured.
void reopen(benchmark::State& state, std::string_view id) {
    TestPlatform platform{TestGame::withSamples()};
    TestGame game{platform};
    game.start("grown");
    const Ref<ui::Book> book = bookOf(id);
    if (!book) {
        state.SkipWithError("The HUD has no such book");
        return;
    }
    for (auto _ : state) {
        book->open();
        state.PauseTiming();
        book->close();
        Object::drainReleased();
        state.ResumeTiming();
    }
    platform.frame();
}

/// The warehouse book built from nothing, as each opening does: its frame of some two hundred pictures and its first
/// spread.
void open(benchmark::State& state) {
    reopen(state, ui::HudBooks::WAREHOUSE_BOOK);
}

/// The animal book: its six chapters made anew, and every page asked for its alert to choose the spread.
void openAnimal(benchmark::State& state) {
    reopen(state, ui::HudBooks::ANIMAL_BOOK);
}

BENCHMARK(open)->Name("book/open")->Unit(benchmark::kMillisecond);
BENCHMARK(openAnimal)->Name("book/open-animal")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
