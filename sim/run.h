// A run of velmora-sim: whole matches by four computer players through the
// headless platform and the same match loop as the window.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "game.h"
#include "headless_platform.h"
#include "options.h"
#include "review_summary.h"

namespace velmora::sim {

// One hand's points per couple and the couples' strategies in it.
struct HandResult {
    std::array<Strategy, 2> strategy{};
    std::array<int, 2> points{};
};

struct RunTotals {
    int matches = 0, hands = 0;
    // Every hand in order; with --duplicate the first half's deals are played again,
    // in the same order, in the second half.
    std::vector<HandResult> results;
    std::array<int, 2> wins{};
    // Points per couple summed over the hands, by category.
    std::array<long long, 2> carte{}, denari{}, primiera{}, settebello{}, scope{};
    // With --review: the graded plays per strategy.
    ReviewTallies review{};
};

// Answers the waits of a match's set-up as a user would: the partner panel with
// `partner` (as the panel counts: 1 random, 2 Matteo, 3 Maria, 4 Carlo), the seat-draw
// button and the clicks on the deck. Returns false for any other wait.
bool answerSetUp(Game& g, HeadlessPlatform& ui, Wait what, int partner);

// Plays `hands` hands headless with the seats' choosers as `g` holds them, going on with
// the match or starting the next one as the score says, then ends the match loop.
void playHands(Game& g, HeadlessPlatform& ui, int hands);

// The seed of the dealing stream of hand `k` (from 0) of a duplicate run: both plays of a
// deal draw its seats, cut and shuffle from the same numbers.
std::uint64_t dealSeed(std::uint64_t runSeed, int k);

// Plays the run; writes the record to `record` when it is not null. `progress` is
// told the hands played so far after each hand.
RunTotals play(const Options& options, std::uint64_t seed, std::FILE* record,
               const std::function<void(int)>& progress = {});

}  // namespace velmora::sim
