// Building the game core's catalogs from the shipped files, as start-up does (budget: 50 ms), and
// the whole content check for comparison.
#include "tools/content-check/ContentChecker.h"
#include "tools/content-check/LoaderCheck.h"
#include "tools/content-check/LocalizationCheck.h"

#include <benchmark/benchmark.h>

static void BM_GameCatalogsFromShippedFiles(benchmark::State& state) {
    for (auto _ : state) {
        ContentReport report;
        LoaderCheck().run(OSTREVAN_ASSET_DIR, report);
        benchmark::DoNotOptimize(report);
        if (!report.passed()) {
            state.SkipWithError(report.text().c_str());
            break;
        }
    }
}
BENCHMARK(BM_GameCatalogsFromShippedFiles)->Unit(benchmark::kMillisecond);

static void BM_WholeContentCheck(benchmark::State& state) {
    const ContentChecker checker(OSTREVAN_ASSET_DIR,
                                 LocalizationCheck::readKeyList(ContentChecker::sharedKeyList()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(checker.run());
    }
}
BENCHMARK(BM_WholeContentCheck)->Unit(benchmark::kMillisecond);
