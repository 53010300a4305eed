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

/// The animal book of `grown` opening and closing: its six chapters made anew, and every page asked for an alert.
void openAnimal(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};
    TestGame game{platform};
    game.start("grown");
    const Ref<ui::Book> book = bookOf("animal");
    if (!book) {
        state.SkipWithError("The HUD has no animal book");
        return;
    }
    for (auto _ : state) {
        book->open();
        benchmark::DoNotOptimize(book->getNumPages());
        book->close();
    }
    platform.frame();
}

BENCHMARK(openAnimal)->Name("book/open-animal")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
