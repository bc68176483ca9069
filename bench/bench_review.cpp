// The review of a whole hand (every play of every seat estimated again, as after each hand
// of the game) over hands of real games, classic and without table cards: the median and
// the slowest in milliseconds of this thread's processor time (one core), the slowest by
// the wall clock too. Also how precise the estimate of the best play's value is at the
// review's budget: the median and the 90th percentile over the graded plays of the half
// width of its 95% interval, from the spread of single-world estimates.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "computer_hands.h"
#include "expert_player.h"
#include "play_review.h"

using namespace velmora;

namespace {

struct Hands : review::HandRecorder {
    std::vector<review::HandPlays> all;
    void handScored(const GameState&, const HandPoints&) override { all.push_back(hand()); }
};

std::vector<review::HandPlays> collect(int tipo, int hands, std::uint64_t seed) {
    Hands recorder;
    bench::playComputerHands(recorder, tipo, hands, seed);
    return recorder.all;
}

std::vector<review::HandPlays> realHands() {
    std::vector<review::HandPlays> hands = collect(0, 20, 7);
    const std::vector<review::HandPlays> more = collect(2, 20, 8);
    hands.insert(hands.end(), more.begin(), more.end());
    return hands;
}

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_ReviewOfAHand(benchmark::State& state) {
    const std::vector<review::HandPlays> hands = realHands();
    std::vector<double> ms;
    double wallMax = 0;
    for (auto _ : state) {
        ms.clear();
        for (const review::HandPlays& h : hands) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu = threadMilliseconds();
            benchmark::DoNotOptimize(review::reviewHand(h));
            ms.push_back(threadMilliseconds() - cpu);
            wallMax = std::max(
                wallMax,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["hands"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["wall_max_ms"] = wallMax;
}
BENCHMARK(BM_ReviewOfAHand)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReviewPrecision(benchmark::State& state) {
    const std::vector<review::HandPlays> hands = realHands();
    const int worlds = review::reviewBudget().worlds;
    constexpr int kSingles = 48;
    std::vector<double> halfWidths;
    for (auto _ : state) {
        halfWidths.clear();
        for (std::size_t i = 0; i < hands.size(); i += 4)
            for (const expert::View& v : review::viewsOfHand(hands[i])) {
                const auto full = expert::estimatePlays(v, viewSeed(v));
                if (full.size() < 2) continue;
                const auto best =
                    std::max_element(full.begin(), full.end(),
                                     [](const auto& a, const auto& b) { return a.value < b.value; }) -
                    full.begin();
                expert::Budget one;
                one.worlds = 1;
                double sum = 0, squares = 0;
                for (int k = 0; k < kSingles; ++k) {
                    const double x = expert::estimatePlays(v, 1000 + k, one)[best].value;
                    sum += x;
                    squares += x * x;
                }
                const double mean = sum / kSingles;
                const double sd =
                    std::sqrt(std::max(0.0, (squares - kSingles * mean * mean) / (kSingles - 1)));
                halfWidths.push_back(1.96 * sd / std::sqrt(static_cast<double>(worlds)));
            }
    }
    std::sort(halfWidths.begin(), halfWidths.end());
    state.counters["plays"] = static_cast<double>(halfWidths.size());
    state.counters["median_pm"] = halfWidths[halfWidths.size() / 2];
    state.counters["p90_pm"] = halfWidths[halfWidths.size() * 9 / 10];
}
BENCHMARK(BM_ReviewPrecision)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
