/*
 * Turns a run's hand results into per-strategy won, lost and tied counts and a mean point
 * difference with a 95% interval. It then formats them as a table.
 */
#include "strategy_summary.h"

#include <cmath>
#include <cstdio>

namespace velmora::sim {
namespace {

// Mean and the half width of its 95% interval (normal approximation).
void meanAndInterval(const std::vector<double>& xs, double& mean, double& half) {
    mean = half = 0;
    if (xs.empty()) return;
    for (double x : xs) mean += x;
    mean /= static_cast<double>(xs.size());
    if (xs.size() < 2) return;
    double squares = 0;
    for (double x : xs) squares += (x - mean) * (x - mean);
    // Sample deviation over n - 1. For xs {2, 4}: mean 3, squares 2, sd 1.414, half 1.96 * 1.414 /
    // 1.414 = 1.96. A single value leaves half at 0.
    const double sd = std::sqrt(squares / static_cast<double>(xs.size() - 1));
    half = 1.96 * sd / std::sqrt(static_cast<double>(xs.size()));
}

// The strategy's couple in a hand: 0 or 1, or -1 when it did not play.
int coupleOfStrategy(const HandResult& r, Strategy s) {
    // Couple 1 is checked first, so a strategy on both sides is read from couple 1's side.
    if (r.strategy[0] == s) return 0;
    return r.strategy[1] == s ? 1 : -1;
}

}  // namespace

std::vector<StrategyStats> strategyStats(const RunTotals& totals, bool duplicate) {
    std::vector<StrategyStats> out;
    const auto& results = totals.results;
    for (const Strategy s : kStrategies) {
        StrategyStats st;
        st.strategy = s;
        std::vector<double> differences;
        for (const HandResult& r : results) {
            const int c = coupleOfStrategy(r, s);
            if (c < 0) continue;
            // Signed from the strategy's side: 7 points against 4 gives +3 for it.
            const int d = r.points[c] - r.points[1 - c];
            ++st.hands;
            st.won += d > 0;
            st.lost += d < 0;
            st.tied += d == 0;
            differences.push_back(d);
        }
        if (st.hands == 0) continue;
        // A deal's two plays are one observation: their mean.
        const std::size_t deals = results.size() / 2;
        // Pairing needs the strategy in every hand, so that its differences line up with the
        // results. Hand i pairs with hand i + deals; of 6 hands, 0 goes with 3, 1 with 4 and 2
        // with 5.
        if (duplicate && differences.size() == results.size() && deals > 0) {
            std::vector<double> perDeal(deals);
            for (std::size_t i = 0; i < deals; ++i)
                perDeal[i] = (differences[i] + differences[i + deals]) / 2;
            // An odd last hand has no partner and stays an observation of its own.
            if (results.size() % 2 == 1) perDeal.push_back(differences.back());
            differences = std::move(perDeal);
        }
        meanAndInterval(differences, st.meanDifference, st.halfInterval);
        out.push_back(st);
    }
    return out;
}

std::string strategyTable(const std::vector<StrategyStats>& stats) {
    std::string text =
        "per strategy        hands    won   lost   tied   mean point difference per hand (95% CI)\n";
    char line[200];
    for (const StrategyStats& s : stats) {
        // Guards against dividing by zero, though strategyStats returns only strategies that
        // played hands.
        const double n = s.hands > 0 ? s.hands : 1;
        std::snprintf(line, sizeof line, "  %-10s %10d %5.1f%% %5.1f%% %5.1f%%   %+.3f +- %.3f\n",
                      strategyName(s.strategy), s.hands, 100 * s.won / n, 100 * s.lost / n, 100 * s.tied / n,
                      s.meanDifference, s.halfInterval);
        text += line;
    }
    return text;
}

}  // namespace velmora::sim
