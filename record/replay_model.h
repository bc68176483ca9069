// The replay of one recorded hand: the table as it was dealt, then as it stood after
// each play, then at the hand's end (the cards left collected, the tallies made), each
// state with the status line's words for what had just happened. Every play is checked
// against the table it meets; a record that stops making sense ends the replay there,
// with what went wrong, and the states before it are kept.
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "hand_record.h"
#include "hand_referee.h"
#include "play_review.h"

namespace velmora {

struct ReplayStep {
    int plays = 0;     // plays made in this state
    bool end = false;  // the hand's end: the score is made
    GameState state;   // hands (played places marked), table, piles, sweeps, status lines, totals
};

class ReplayModel {
public:
    explicit ReplayModel(const HandRecord& hand);

    const HandRecord& hand() const { return hand_; }
    // At least one state (as dealt) when the deal itself holds; none otherwise.
    const std::vector<ReplayStep>& steps() const { return steps_; }
    // Empty when the record replays to its end and its score follows from its plays.
    const std::string& problem() const { return problem_; }
    bool whole() const { return problem_.empty(); }
    // The points of the hand, where the end was reached.
    const HandPoints& points() const { return points_; }
    // The step showing the table just before play `n` (1-based) was made.
    int stepBeforePlay(int n) const { return n - 1; }
    // The hand as the expert's review takes it (the plays that replayed).
    review::HandPlays reviewPlays() const;

private:
    void deal(Game& g);
    void play(Game& g, const RecordedPlay& p, int n);
    void finish(Game& g);

    HandRecord hand_;
    std::vector<ReplayStep> steps_;
    // The rules of each play, checked apart from the engine that replays it.
    HandReferee referee_;
    std::string problem_;
    HandPoints points_;
};

}  // namespace velmora
