#include "social/validation/ProfanityFilter.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

/// A word list as large as the packaged one is in a full game: 200 KB over fourteen columns, some entries starred.
std::string wordList() {
    std::string csv = "EN,RU,FR,IT,DE,DE*,ES,PT,BR,JA,KO,ZH,ZH_TW,PL\n";
    std::uint32_t seed = 7;
    const auto letter = [&seed] {
        seed = seed * 1103515245 + 12345;
        return static_cast<char>('a' + (seed >> 16) % 26);
    };
    for (int entry = 0; csv.size() < 200 * 1024; ++entry) {
        if (entry % 14 == 5)
            csv += '*';
        for (int i = 0; i < 5 + entry % 6; ++i)
            csv += letter();
        csv += entry % 14 == 13 ? '\n' : ',';
    }
    return csv;
}

/// A name that no entry refuses is compared with every entry of every language.
void cleanName(benchmark::State& state) {
    const social::ProfanityWords words(wordList());
    for (auto _ : state)
        benchmark::DoNotOptimize(words.refuses("Friendly Fox"));
    if (words.refuses("Friendly Fox"))
        state.SkipWithError("The name was refused");
    state.counters["entries"] = static_cast<double>(words.numEntries());
}

BENCHMARK(cleanName)->Name("social/profanity")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zanderly
