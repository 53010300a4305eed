#include "base/Amf3.h"
#include "base/Json.h"
#include "base/Text.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zanderly {
namespace {

/// About 3 MB of rows shaped like those of the content tables.
std::string contentRows() {
    constexpr std::size_t kSize = 3'000'000;
    std::string rows = "[";
    for (int i = 0; rows.size() < kSize; ++i)
        rows += text::format(
            R"({{"id":"bakery_{0}","name":{1},"img":"icon_workshop_bakery_{0}","duration":{2},"rate":{3},)"
            R"("enabled":true,"lock":null,"cost":[["gold",{2}],["flour",3]],"categories":["building","workshop"],)"
            R"("controllers":[{{"_type_":"controller_production","queue_size":2,"macro":"producing"}}]}},)",
            i, 1000 + i, i % 900, i / 8.0);
    rows.back() = ']';
    return rows;
}

void jsonFloor(benchmark::State& state) {
    const simdjson::padded_string rows(contentRows());
    simdjson::dom::parser parser;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(parser.parse(rows));
}

void jsonDecode(benchmark::State& state) {
    const std::string rows = contentRows();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(json::decode(rows));
}

#ifdef __GLIBC__
std::size_t bytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// What one row kept from the rows holds once the rest has gone, beside what a deep copy of it holds: the allocator's
/// bytes in use after the document has been dropped, less those before it was read.
void jsonKeptRow(benchmark::State& state) {
    const std::string rows = contentRows();
    benchmark::DoNotOptimize(json::decode(rows)); // the kept parser's buffers, which the measure leaves out
    std::size_t held = 0;
    std::size_t copied = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = bytesInUse();
        const Value kept = json::decode(rows)[5000];
        held = bytesInUse() - before;
        const Value copy = kept.clone();
        copied = bytesInUse() - before - held;
        benchmark::DoNotOptimize(copy);
    }
    state.counters["held"] = static_cast<double>(held);
    state.counters["copied"] = static_cast<double>(copied);
}
BENCHMARK(jsonKeptRow)->Name("json/kept-row")->Unit(benchmark::kMillisecond);
#endif

void amf3Decode(benchmark::State& state) {
    const Bytes rows = amf3::encode(json::decode(contentRows()));
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(amf3::decode(rows));
}

BENCHMARK(jsonFloor)->Name("json/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(jsonDecode)->Name("json/decode")->Unit(benchmark::kMillisecond);
BENCHMARK(amf3Decode)->Name("amf3/decode")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
