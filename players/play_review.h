// The expert's review of a hand: every play of every seat estimated again, after the
// hand, from what that seat knew when it played (its hand, the table, the captured
// cards, how many cards each hand held), with a larger budget than a turn in the game
// has. Each play is graded by the expected points it gave up against the best play.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "expert_search.h"
#include "game.h"

namespace velmora::review {

enum class Grade { Best, Good, Inaccuracy, Mistake, Blunder };
inline constexpr int kGrades = 5;
const char* gradeName(Grade g);

// Expected points given up (hand points for the couple, with the match's stake where the
// hand can decide it) from which a play is good, an inaccuracy, a mistake, a blunder.
// Measured over reviewed runs of every strategy (see the simulator's --review).
inline constexpr std::array<double, 4> kThresholds{0.1, 0.3, 0.7, 1.5};
Grade gradeOf(double pointsGivenUp);

// The search's budget for a review.
expert::Budget reviewBudget();

// A hand as the expert's positions hold it: the hands as dealt, the table, who played
// first (0..3), every play in order, and the match before the hand.
struct HandPlays {
    std::array<expert::Cards, 4> hands{};
    expert::Cards table = 0;
    int first = 0;
    std::vector<expert::Play> plays;
    std::array<int, 2> totals{};
    int target = 11;
};

struct PlayReview {
    int seat = 0;     // 0..3
    int choices = 0;  // the legal plays the seat had; a forced play is not graded
    expert::Play played, best;
    double pointsGivenUp = 0;
    Grade grade = Grade::Best;
    bool graded() const { return choices > 1; }
};

// Of the graded plays, those best or good.
struct Accuracy {
    int graded = 0, fine = 0;
    double share() const { return graded ? static_cast<double>(fine) / graded : 1.0; }
    Accuracy& operator+=(const Accuracy& a) {
        graded += a.graded;
        fine += a.fine;
        return *this;
    }
};

struct HandReview {
    std::vector<PlayReview> plays;  // every play of the hand, in order
    // The graded plays of the seat (0..3; -1 every seat) and those best or good.
    Accuracy tally(int seat = -1) const;
    // Share of the graded plays of the seat (0..3; -1 every seat) that were best or good;
    // 1 when none was graded.
    double accuracy(int seat = -1) const;
};

// What the seat to move knew before each play of the hand, in order.
std::vector<expert::View> viewsOfHand(const HandPlays& hand);

// The review of a whole hand; the budget's stop, when raised, ends it early with the plays
// reviewed so far.
HandReview reviewHand(const HandPlays& hand, const expert::Budget& budget = reviewBudget());

// Collects a hand as it is played, for its review at the end.
class HandRecorder : public GameObserver {
public:
    void handDealt(const GameState& s) override;
    void cardPlayed(const GameState& s, const PlayRecord& play) override;
    const HandPlays& hand() const { return hand_; }

private:
    HandPlays hand_;
};

}  // namespace velmora::review
