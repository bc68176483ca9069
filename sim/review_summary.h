// The review of a run (--review): every play of every hand graded by the expert after
// the hand, and per strategy the accuracy (the share of graded plays that were best or
// good), the mean expected points given up per graded play and how the grades fall.
#pragma once

#include <array>
#include <string>

#include "options.h"
#include "play_review.h"

namespace velmora::sim {

struct ReviewTally {
    long long plays = 0;  // graded plays: those with more than one legal play
    std::array<long long, review::kGrades> grades{};
    double pointsGivenUp = 0;
    double accuracy() const { return plays ? static_cast<double>(grades[0] + grades[1]) / plays : 0; }
    double meanGivenUp() const { return plays ? pointsGivenUp / plays : 0; }
};

// Indexed by Strategy.
using ReviewTallies = std::array<ReviewTally, std::size(kStrategies)>;

// Reviews each hand when it is scored and counts its plays for the strategy of the
// couple that made them.
class Reviewer : public review::HandRecorder {
public:
    Reviewer(ReviewTallies& tallies, const std::array<Strategy, 2>& strategy,
             const expert::Budget& budget = review::reviewBudget())
        : tallies_(tallies), strategy_(strategy), budget_(budget) {}
    void handScored(const GameState& s, const HandPoints& points) override;

private:
    ReviewTallies& tallies_;
    std::array<Strategy, 2> strategy_;
    expert::Budget budget_;
};

// The table printed at the end of a reviewed run: the strategies that played.
std::string reviewTable(const ReviewTallies& tallies);

}  // namespace velmora::sim
