#include "base/Amf3.h"
#include "base/Json.h"
#include "base/Text.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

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
