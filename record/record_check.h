// Checks a file of game records (docs/game-record.md), the simulator's or the game's
// history: every hand is replayed from its deck and its plays by the rules of a hand
// (hand_referee.h), and every line the rules do not give is reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct RecordProblem {
    int line = 0;             // 1-based
    int match = 0, hand = 0;  // 0 when the line names none
    std::string what;
};

struct RecordCheck {
    int lines = 0;
    int matches = 0, hands = 0;  // the lines of each kind
    std::vector<RecordProblem> problems;
};

RecordCheck checkRecord(std::string_view bytes);

// "line 12 (match 3, hand 2): card 14 is not in seat 2's hand"
std::string describe(const RecordProblem& p);

}  // namespace velmora
