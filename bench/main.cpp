/*
 * Tunes the allocator before anything else, then registers the popup and book benchmarks at run
 * time and runs what the flags select.
 */
#include "Screens.h"
#include "base/Allocator.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    zanderly::tuneAllocator();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    zanderly::registerPopupBenchmarks();
    zanderly::registerBookBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
