// Opening the History window on a history of a thousand matches to 21 written by the
// game's own writers: reading the file, its rows, and the window shown and painted; and
// the rows alone from bytes in memory. Run with QT_QPA_PLATFORM=offscreen or under Xvfb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "file_bytes.h"
#include "game_history.h"
#include "history_index.h"
#include "history_window.h"

using namespace velmora;

namespace {

struct StoredHistory {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("velmora-history.jsonl"));
    std::string bytes;

    StoredHistory() {
        testing::HistoryPlan plan;
        plan.seed = 2026, plan.matches = kHistoryMatches, plan.target = 21;
        bytes = testing::gameHistory(plan);
        testing::writeFileBytes(path.toStdString(), bytes);
    }
};

StoredHistory& stored() {
    static StoredHistory history;
    return history;
}

void BM_OpenHistoryWindow(benchmark::State& state) {
    StoredHistory& history = stored();
    for (auto _ : state) {
        auto* window = new screens::HistoryWindow(history.path);
        window->show();
        QApplication::processEvents();  // laid out and painted
        benchmark::DoNotOptimize(window->matchCount());
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(readHistoryIndex(history.bytes).size());
    state.counters["MB"] = static_cast<double>(history.bytes.size()) / 1e6;
}
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond);

void BM_HistoryRows(benchmark::State& state) {
    const std::string& bytes = stored().bytes;
    for (auto _ : state) benchmark::DoNotOptimize(readHistoryIndex(bytes));
}
BENCHMARK(BM_HistoryRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    stored();  // made before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
