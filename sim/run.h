// A run of velmora-sim: whole matches by four computer players through the
// headless platform and the same match loop as the window.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "options.h"

namespace velmora::sim {

struct RunTotals {
    int matches = 0, hands = 0;
    std::array<int, 2> wins{};
    // Points per couple summed over the hands, by category.
    std::array<long long, 2> carte{}, denari{}, primiera{}, settebello{}, scope{};
};

// Plays the run; writes the record to `record` when it is not null. `progress` is
// told the hands played so far after each hand.
RunTotals play(const Options& options, std::uint64_t seed, std::FILE* record,
               const std::function<void(int)>& progress = {});

}  // namespace velmora::sim
