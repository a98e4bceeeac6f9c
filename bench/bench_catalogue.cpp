/*
 * Times a full rebuild of the catalogue into one reused object, reading one type's cell count so
 * the build is kept.
 */
#include "model/catalogue.h"

#include <benchmark/benchmark.h>
#include <memory>

static void BM_BuildCatalogue(benchmark::State& state)
{
    auto cat = std::make_unique<tolmar::Catalogue>();
    for (auto _ : state) {
        tolmar::buildCatalogue(*cat);
        benchmark::DoNotOptimize(cat->Type_Cells(45));
    }
}
BENCHMARK(BM_BuildCatalogue);

BENCHMARK_MAIN();
