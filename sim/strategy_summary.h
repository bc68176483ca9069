// The comparison of strategies in a run: per strategy, the hands won, lost and tied and
// the mean point difference per hand with its 95% confidence interval. In a duplicate
// run the interval is taken over the deals (each deal's two plays averaged), which
// removes most of the luck of the cards.
#pragma once

#include <string>
#include <vector>

#include "run.h"

namespace velmora::sim {

struct StrategyStats {
    Strategy strategy{};
    int hands = 0, won = 0, lost = 0, tied = 0;
    double meanDifference = 0;  // its couple's points minus the other's, per hand
    double halfInterval = 0;    // of the 95% confidence interval of that mean
};

// One entry per strategy that played, in the order computer, random, expert, oracle. When both
// couples play the same strategy, its figures are couple 1's.
std::vector<StrategyStats> strategyStats(const RunTotals& totals, bool duplicate);

// The table printed at the end of a run.
std::string strategyTable(const std::vector<StrategyStats>& stats);

}  // namespace velmora::sim
