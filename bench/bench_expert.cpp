// Speed of one expert decision over a few thousand positions met in real games
// (four computer players, classic game and game without table cards): the median,
// the 99th percentile and the slowest, in milliseconds of this thread's processor time
// (a machine shared with other work stretches the wall clock, not the work), and the
// slowest by the wall clock too.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "cards.h"
#include "computer_hands.h"
#include "expert_player.h"
#include "hand_score.h"

using namespace velmora;

namespace {

// Records the view of every seat about to play.
class Positions : public GameObserver {
public:
    std::vector<expert::View> views;
    void handDealt(const GameState& s) override { views.push_back(expertView(s, s.giocatore)); }
    void cardPlayed(const GameState& s, const PlayRecord&) override {
        if (s.giocate < playsInHand(s)) views.push_back(expertView(s, nextSeat(s.giocatore)));
    }
};

std::vector<expert::View> collect(int tipo, int hands, std::uint64_t seed) {
    Positions positions;
    bench::playComputerHands(positions, tipo, hands, seed);
    return positions.views;
}

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_ExpertDecision(benchmark::State& state) {
    std::vector<expert::View> views = collect(0, 40, 7);
    const std::vector<expert::View> more = collect(2, 40, 8);
    views.insert(views.end(), more.begin(), more.end());
    std::vector<double> ms;
    double wallMax = 0;
    for (auto _ : state) {
        ms.clear();
        for (const expert::View& v : views) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu = threadMilliseconds();
            benchmark::DoNotOptimize(expert::choosePlay(v, viewSeed(v)));
            ms.push_back(threadMilliseconds() - cpu);
            wallMax = std::max(
                wallMax,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["positions"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
    state.counters["wall_max_ms"] = wallMax;
}
BENCHMARK(BM_ExpertDecision)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
