// A run of velmora-sim: whole matches by four computer players through the
// headless platform and the same match loop as the window.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "game.h"
#include "headless_platform.h"
#include "options.h"

namespace velmora::sim {

struct RunTotals {
    int matches = 0, hands = 0;
    std::array<int, 2> wins{};
    // Points per couple summed over the hands, by category.
    std::array<long long, 2> carte{}, denari{}, primiera{}, settebello{}, scope{};
};

// Answers the waits of a match's set-up as a user would: the partner panel with
// `partner` (as the panel counts: 1 random, 2 Matteo, 3 Maria, 4 Carlo), the seat-draw
// button and the clicks on the deck. Returns false for any other wait.
bool answerSetUp(Game& g, HeadlessPlatform& ui, Wait what, int partner);

// Plays the run; writes the record to `record` when it is not null. `progress` is
// told the hands played so far after each hand.
RunTotals play(const Options& options, std::uint64_t seed, std::FILE* record,
               const std::function<void(int)>& progress = {});

}  // namespace velmora::sim
