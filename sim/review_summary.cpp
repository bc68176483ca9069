/*
 * Grades every scored hand's plays with the expert and files each graded play under the strategy
 * of the couple that made it. It then turns those tallies into a text table with one column per
 * grade.
 */
#include "review_summary.h"

#include <cstdio>

namespace velmora::sim {

void Reviewer::handScored(const GameState&, const HandPoints&) {
    for (const review::PlayReview& p : review::reviewHand(hand(), budget_).plays) {
        if (!p.graded()) continue;
        // The seat's couple (0 or 1) picks from this pass's strategy pair, so a pass with swapped
        // strategies files its plays under the swapped names.
        ReviewTally& t = tallies_[static_cast<int>(strategy_[expert::coupleOfSeat(p.seat)])];
        ++t.plays;
        ++t.grades[static_cast<int>(p.grade)];
        t.pointsGivenUp += p.pointsGivenUp;
    }
}

std::string reviewTable(const ReviewTallies& tallies) {
    std::string text = "review per strategy  plays accuracy given up/play";
    for (int g = 0; g < review::kGrades; ++g) {
        char head[24];
        std::snprintf(head, sizeof head, " %10s", review::gradeName(static_cast<review::Grade>(g)));
        text += head;
    }
    text += '\n';
    char line[200];
    for (const Strategy s : kStrategies) {
        const ReviewTally& t = tallies[static_cast<int>(s)];
        if (t.plays == 0) continue;
        std::snprintf(line, sizeof line, "  %-14s %9lld %7.1f%% %13.3f", strategyName(s), t.plays,
                      100 * t.accuracy(), t.meanGivenUp());
        text += line;
        for (const long long n : t.grades) {
            // Each graded play adds to exactly one grade, so a row's grade shares add up to 100%.
            std::snprintf(line, sizeof line, " %9.1f%%", 100.0 * static_cast<double>(n) / t.plays);
            text += line;
        }
        text += '\n';
    }
    return text;
}

}  // namespace velmora::sim
