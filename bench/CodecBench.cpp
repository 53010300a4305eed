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

/// About 3 MB of small records with short keys, shaped like the objects of a player's village.
std::string smallRecords() {
    constexpr std::size_t kSize = 3'000'000;
    std::string records = "[";
    for (int i = 0; records.size() < kSize; ++i)
        records += text::format(R"({{"i":{0},"x":{1},"y":{2},"k":"{3}","s":{4}}},)", i, i % 97, i / 97,
                                i % 3 == 0 ? "tree_oak" : "path", i % 5);
    records.back() = ']';
    return records;
}

using Document = std::string (*)();

void jsonFloor(benchmark::State& state, Document document) {
    const simdjson::padded_string rows(document());
    simdjson::dom::parser parser;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(parser.parse(rows));
}

void jsonDecode(benchmark::State& state, Document document) {
    const std::string rows = document();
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

void amf3Decode(benchmark::State& state, Document document) {
    const Bytes rows = amf3::encode(json::decode(document()));
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(amf3::decode(rows));
}

BENCHMARK_CAPTURE(jsonFloor, rows, contentRows)->Name("json/floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(jsonDecode, rows, contentRows)->Name("json/decode")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(amf3Decode, rows, contentRows)->Name("amf3/decode")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(jsonFloor, small, smallRecords)->Name("json/floor/small")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(jsonDecode, small, smallRecords)->Name("json/decode/small")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(amf3Decode, small, smallRecords)->Name("amf3/decode/small")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
