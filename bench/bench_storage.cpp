// Reading the statistics file for one chart: a file of 100,000 records (about
// 4 MB), counted for one couple from disk, as a click of a statistics button does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "file_io.h"
#include "statistics_codec.h"

namespace {

using namespace velmora::storage;

// A file of `records` matches of six couples, written once per run.
std::string statisticsFile(int records) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("velmora-bench-stat-" + std::to_string(records) + ".qzd"))
            .string();
    std::ofstream out(path, std::ios::binary);
    static const char* const couples[] = {"Tom-Matteo",  "Tom-Maria",  "Tom-Carlo",
                                          "Anna-Matteo", "Anna-Maria", "Player-Carlo"};
    for (int i = 0; i < records; ++i) out << recordLine(couples[i % 6], (i * 7) % 22, (i * 11) % 22);
    return path;
}

void ChartFromFile(benchmark::State& state) {
    const std::string path = statisticsFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StatisticsCounter counter("Tom-Maria");
        readPieces(path, kStatisticsReadLimit, [&counter](std::string_view piece) { counter.feed(piece); });
        counter.finish();
        benchmark::DoNotOptimize(counter.games());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 40);
    std::filesystem::remove(path);
}
BENCHMARK(ChartFromFile)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
